// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

namespace vexa {

// Starts a game: the empty board, the kept region sizes cleared (k is left at 10), the safe
// phase, found false, mover 1, no pattern edge, and the generator reseeded. Nothing else is
// cleared: region sizes, scratch grids and counters keep their last values.
void ResetGame(GameState& s, RandomSource& random);

}  // namespace vexa
