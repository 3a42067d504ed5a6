// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "recording_window.h"

namespace vexa::test {

// A recording window whose operations are kept as trace lines ("box 420 600 1500 800 #000000").
class RecordedOps {
 public:
  RecordedOps() { window.SetTracing(true); }

  // The lines recorded since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(trace_.str());
    while (std::getline(in, line)) lines.push_back(line);
    trace_.str("");
    return lines;
  }

 private:
  std::ostringstream trace_;

 public:
  RecordingWindow window{trace_};
};

}  // namespace vexa::test
