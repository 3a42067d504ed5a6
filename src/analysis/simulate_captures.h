// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Plays out on trialBoard every forced capture: while a box has exactly three sides drawn its
// fourth is drawn, and each box that has or gets four sides with centre "," is marked "%" and
// adds 1 to captureCount (which the caller clears first). The scan restarts at (2, 2) after
// every hit; found ends false and gridRow, gridCol at 6.
// With edgeNo 0 it also labels the boxes it took, where regionBoard still shows ",", with the
// next free label digit, leaving regionLabel, k (boxes labelled), the first and last labelled
// box and, for exactly two, the split cell between them. Other edgeNo values label nothing.
void SimulateCaptures(GameState& s);

}  // namespace vexa
