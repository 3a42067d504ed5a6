// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Tries each free border edge in edge-walk order ((1,2) (1,4) (1,6) (7,2) (7,4) (7,6), then
// (2,1) (4,1) (6,1) (2,7) (4,7) (6,7)), each on a fresh copy of board in trialBoard, and stops
// at the first one after which TestProbePosition finds two three-sided boxes sharing their free
// side. The caller clears probeResult; a hit sets it to 1 and leaves lineNo, segNo on that edge
// and chainMoveRow, chainMoveCol on the shared side. A miss leaves lineNo 4, segNo 3 and
// trialBoard as the last trial left it; with no trial at all the probe's cells stay untouched.
void ProbeBorderEdges(GameState& s);

// Compares, on trialBoard, the free side of each three-sided box with that of the next one in
// scan order, marking the earlier box "+" so the next pass looks past it; equal sides are a hit
// (probeResult 1, k 2, found true, gridRow and gridCol on the second box). After a miss with any
// three-sided box, k is 1, both cell pairs hold the last such box's free side and the final pass
// has also marked (6, 6) "+", the box its scan ended on; this is deliberate.
// tally counts the passes that ended without a hit.
void TestProbePosition(GameState& s);

}  // namespace vexa
