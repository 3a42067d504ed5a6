// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The developer programs' clock: milliseconds of CLOCK_MONOTONIC, which no clock change moves.
#pragma once

#include <time.h>

namespace vexa {

inline double MonotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace vexa
