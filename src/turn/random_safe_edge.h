// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

namespace vexa {

// Draws edge numbers Int(25 r) until TryEdge accepts one (a 0 is simply drawn again), so it
// plays one safe edge on board, each free safe edge equally likely. The caller makes sure that
// a safe edge exists: on the empty board ("Pass") or after the safe-edge gate found one.
void PlayRandomSafeEdge(GameState& s, RandomSource& random);

}  // namespace vexa
