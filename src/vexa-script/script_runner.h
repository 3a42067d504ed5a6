// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <ostream>
#include <string_view>

#include "draw_queue_random.h"
#include "recording_window.h"
#include "ui/form1_events.h"

namespace vexa {

// Runs a vexa-script: one command a line, answered on out, refused lines reported on err as
// "vexa-script: line N: WHAT" with the game left exactly as it was.
class ScriptRunner {
 public:
  ScriptRunner(std::ostream& out, std::ostream& err);

  // Load and the first paint, as when the window opens; prints nothing (tracing is off).
  void Start();
  // Runs the next line, given without its line end (a trailing CR is dropped). Returns false
  // once the program has ended (Esc): no further line is to be read.
  bool RunLine(std::string_view line);
  // 0, or 2 when any line was refused.
  int ExitStatus() const { return anyError_ ? 2 : 0; }

  const GameState& State() const { return form_.State(); }

 private:
  void Refuse(std::string_view what);
  void Report();

  std::ostream& out_;
  std::ostream& err_;
  RecordingWindow window_;
  DrawQueueRandom random_;
  Form1Events form_;
  int lineNumber_ = 0;
  bool anyError_ = false;
};

}  // namespace vexa
