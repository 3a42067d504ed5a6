// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Plays edge number edgeNo (1..24) on board when it is free and gives nothing away, and then
// sets found; otherwise found is false and board unchanged. Leaves tally, lineNo and segNo on
// the edge named (24, 4, 3 when none matched) and, for a free edge, the trial in trialBoard,
// its captureCount and what SimulateCaptures leaves; edgeNo is never 0 here, so nothing is
// labelled.
void TryEdge(GameState& s);

// Sets bestCapture to 55 when some free edge is safe, trying the horizontal edges row by row
// and then the vertical ones column by column and stopping at the first safe one; otherwise
// bestCapture keeps the caller's value. Each trial runs the simulation with edgeNo 0, so it
// labels regionBoard as it goes. board is never changed.
void CheckSafeMoveExists(GameState& s);

}  // namespace vexa
