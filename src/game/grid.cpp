// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "game/grid.h"

#include "game/game_state.h"

namespace vexa {

// Copies rows together with their lengths, so an unwritten source row empties the destination row
// too.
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
    // CellAt gives nothing for an unwritten row; seven full rows give 55 characters.
    for (int col = 1; col <= 7; ++col) text += CellAt(grid, row, col);
  }
  return text;
}

}  // namespace vexa
