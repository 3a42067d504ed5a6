// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/cells.h"
#include "game/game_state.h"

// The two writes by which the computer's turn changes an edge of board.
namespace vexa {

// Plays the edge at (row, col): "-" in an odd row, "!" in an even one, whatever the cell holds.
inline void PlayEdge(GameState& s, int row, int col) { SetCell(s.board, row, col, DrawnMark(row)); }

// Takes the edge at (row, col) back to free.
inline void TakeBackEdge(GameState& s, int row, int col) { SetCell(s.board, row, col, kFree); }

}  // namespace vexa
