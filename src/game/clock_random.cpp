// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <chrono>

#include "game/random_source.h"

namespace vexa {

// Scales one 64-bit engine draw to [0, 1); until SeedFromClock runs, the engine's default seed
// repeats the same sequence.
double ClockRandom::Next() { return UniformFromBits(engine_()); }

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Reseeding discards the engine's previous state.
  engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace vexa
