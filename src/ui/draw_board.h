// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"
#include "ui/window_ops.h"

namespace vexa {

// Paints the whole picture from board over what is there: banner, lattice, drawn bars, then
// the marks. A full board shows the end of the game: ten beeps while the marks stand in blue,
// then black marks. Leaves tally and gridCol at 3, cellChar on the last box centre read, and
// claimedBoxes counting every mark printed (108 on a full board).
void DrawBoard(GameState& s, WindowOps& window);

// Print "X" or "O" in the box of box row tally and box column gridCol (both 1..3), with the
// text position walked there from (2, 2); neither counter changes.
void PrintHumanMark(const GameState& s, WindowOps& window);
void PrintComputerMark(const GameState& s, WindowOps& window);

}  // namespace vexa
