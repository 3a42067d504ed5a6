// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Stage 5 of the turn, once no safe edge is left: tries every free edge in four passes
// (horizontal, horizontal reversed, vertical, vertical reversed) and keeps the one that hands
// over the fewest boxes, at least one, while its pass has found at least as many regions as
// when the best so far was kept; ties go to the later trial. Leaves bestRow/Col (0 when none),
// bestCapture (99 when none), bestRegionCount, bestRegionSizes (kept from an earlier turn when
// none), the alternative two-box edge and the split cell. Returns the pass whose trial was kept
// last, 0 when none was; the turn goes by the state alone.
int GiveAwaySearch(GameState& s);

}  // namespace vexa
