// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Stage 6 of the turn: at most one move, by the first rule that applies. The pattern move puts
// back savedBoard and plays the sacrifice edge; the chain step gives the two boxes beside the
// chain edge back; both end the turn (true). Otherwise the give-away edge kept by the search is
// played, when there is one, and the turn goes on (false).
bool DecisionMoves(GameState& s, bool sacrificePending);

// The counting walk over bestRegionSizes: k stops on the first empty slot (or 10), and the
// number of regions kept, k - 1, is returned.
int CountKeptRegions(GameState& s);

}  // namespace vexa
