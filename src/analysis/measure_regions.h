// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Counts the boxes of regionBoard bearing each label digit 1 to 8 into regionSizes and sorts the
// ten slots largest first (equal sizes keep their order). Label 9 is counted but never stored,
// so slots 9 and 10 end 0. Leaves k 9, gridRow and gridCol 6, labelBoxes and sortPos 11, and
// swapValue the last size moved aside (unchanged when nothing moved).
void MeasureRegions(GameState& s);

// Sets tally to the number of slots of regionSizes before the first 0, which is the number of
// regions; k ends on that first 0 slot, or at 10 when no slot is 0.
void CountRegions(GameState& s);

// Copies all ten slots of regionSizes, zeros included, into bestRegionSizes; k ends at 10.
void KeepRegionSizes(GameState& s);

}  // namespace vexa
