// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// The claim scan at the start of the computer's turn: every box of board with four drawn sides
// and centre "," gets ownerMark "#" (mover is always 1, the human). found tells whether any box
// was claimed; gridRow and gridCol end at 6 and the side and centre variables hold the box at
// (6, 6).
void ClaimCompletedBoxes(GameState& s);

}  // namespace vexa
