// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The game's clock-seeded generator, for the fuzz target only: the same bytes must play the same
// way every time, also when a script's draws run out, so a new game seeds it with a fixed value.
// These definitions stand in for those of the game's library; the linker then never takes that
// library's own, which live alone in their object file.
#include "game/random_source.h"

namespace vexa {

double ClockRandom::Next() { return UniformFromBits(engine_()); }

void ClockRandom::SeedFromClock() { engine_.seed(20261222); }

}  // namespace vexa
