// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <chrono>

#include "game/random_source.h"

namespace vexa {

double ClockRandom::Next() {
  // The top 53 bits give every double of [0, 1) on a 2^-53 grid, never 1 itself.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace vexa
