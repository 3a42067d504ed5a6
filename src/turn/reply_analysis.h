// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Stage 2 of the turn: counts the boxes the human's edge offers into offeredBoxes and, for two
// to four of them, prepares the decisions: allowSacrifice and the chain edge from the border
// probe, or a matched corridor or sacrifice layout (savedBoard, patternRow/Col and
// sacrificePending). It may leave one or two fourth sides of offered boxes drawn on board.
void ReplyAnalysis(GameState& s, bool& sacrificePending);

}  // namespace vexa
