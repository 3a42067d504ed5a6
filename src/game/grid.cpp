// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "game/grid.h"

#include <cassert>

#include "game/game_state.h"

namespace vexa {

namespace {
bool RowInGrid(int row) { return row >= 1 && row <= 7; }
}  // namespace

std::string_view CellAt(const BoardGrid& grid, int row, int col) {
  if (!RowInGrid(row) || col < 1) return {};
  const std::string& text = grid.rows_[row - 1];
  if (static_cast<std::size_t>(col) > text.size()) return {};
  return std::string_view(text).substr(col - 1, 1);
}

void SetCell(BoardGrid& grid, int row, int col, std::string_view text) {
  if (!RowInGrid(row)) return;
  std::string& line = grid.rows_[row - 1];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = col + static_cast<int>(i);
    if (at >= 1 && static_cast<std::size_t>(at) <= line.size()) line[at - 1] = text[i];
  }
}

void SetRow(BoardGrid& grid, int row, std::string_view text) {
  assert(RowInGrid(row) && text.size() == 7);
  if (RowInGrid(row)) grid.rows_[row - 1] = text;
}

void CopyGrid(GameState& s, const BoardGrid& source, BoardGrid& destination) {
  s.k = 0;
  while (s.k < 7) {
    s.k += 1;
    destination.rows_[s.k - 1] = source.rows_[s.k - 1];
  }
}

std::string JoinedRows(const BoardGrid& grid) {
  std::string text;
  for (int row = 1; row <= 7; ++row) {
    if (row > 1) text += '/';
    for (int col = 1; col <= 7; ++col) text += CellAt(grid, row, col);
  }
  return text;
}

}  // namespace vexa
