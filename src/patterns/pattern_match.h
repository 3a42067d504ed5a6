// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <string_view>

#include "game/cells.h"
#include "game/game_state.h"

// What the corridor and the sacrifice tables share: a template is seven rows in the grid's
// encoding, loaded into patternBoard, and only its edge cells are compared with board.
namespace vexa {

using PatternRows = std::array<std::string_view, 7>;

inline constexpr std::string_view kMustBeFree = "8";  // board must hold a free edge here
inline constexpr std::string_view kTargetEdge = "5";  // sacrifice table: free, and the edge it names

// Writes the template's seven rows into patternBoard, row 1 first.
inline void LoadPattern(GameState& s, const PatternRows& rows) {
  for (int row = 1; row <= 7; ++row) SetRow(s.patternBoard, row, rows[row - 1]);
}

// The comparisons both tables make at one edge cell of the walk whose drawn mark is drawnMark:
// a template cell holding that mark needs it on board, a cell marked "8" needs a free edge;
// any other template cell is not compared here. Clears found on a mismatch, never sets it.
inline void CompareSharedMarks(GameState& s, CellPos cell, std::string_view drawnMark) {
  const std::string_view wanted = CellAt(s.patternBoard, cell.row, cell.col);
  const std::string_view actual = CellAt(s.board, cell.row, cell.col);
  if (wanted == drawnMark && actual != drawnMark) s.found = false;
  if (wanted == kMustBeFree && actual != kFree) s.found = false;
}

}  // namespace vexa
