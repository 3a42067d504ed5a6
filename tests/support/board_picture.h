// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include "game/cells.h"
#include "game/game_state.h"

namespace vexa::test {

// A grid from its seven rows, top to bottom, as pictured in a test.
BoardGrid Grid(std::initializer_list<const char*> rows);

// The empty board.
BoardGrid EmptyBoard();

// Region sizes from slot 1 on; the slots not given are 0.
RegionSizes Sizes(std::initializer_list<int> sizes);

// The ten slots as numbers separated by spaces, slot 1 first.
std::string SizesText(const RegionSizes& sizes);

// The rows of a grid, for readable failure messages.
std::string Picture(const BoardGrid& grid);

}  // namespace vexa::test

namespace vexa {
// Cells print as (row, col) in failure messages.
inline void PrintTo(const CellPos& cell, std::ostream* os) { *os << "(" << cell.row << ", " << cell.col << ")"; }
}  // namespace vexa
