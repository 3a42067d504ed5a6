// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"

namespace vexa {

// Finds, in trialBoard, the first box in scan order with exactly three sides drawn and draws its
// fourth side into board (whatever board holds there), naming it in takenRow, takenCol, and
// sets found. Never claims the box. found is not cleared on entry and is tested after each box
// row: a call made with found true scans box row 2 only.
void TakeOneBox(GameState& s);

// Takes on board, pass after pass, every box the computer can complete: a box with four sides
// drawn and centre "," (which also sets unownedBoxFound) and a box with exactly three sides
// drawn, whose fourth side it draws; a taken box with centre "," gets "@". Each pass takes at
// most one box; found ends false and gridRow, gridCol at 6.
void TakeAllBoxes(GameState& s);

}  // namespace vexa
