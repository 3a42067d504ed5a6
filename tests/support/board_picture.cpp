// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "support/board_picture.h"

#include <stdexcept>

namespace vexa::test {

// Checks the shape first, so a mistyped picture throws instead of giving a wrong board. Rows count
// from 1, hence the increment before use.
BoardGrid Grid(std::initializer_list<const char*> rows) {
  if (rows.size() != 7) throw std::invalid_argument("a grid has seven rows");
  BoardGrid grid;
  int row = 0;
  for (const char* text : rows) {
    if (std::string(text).size() != 7) throw std::invalid_argument(std::string("a row has seven cells: ") + text);
    SetRow(grid, ++row, text);
  }
  return grid;
}

BoardGrid EmptyBoard() { return Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}); }

RegionSizes Sizes(std::initializer_list<int> sizes) {
  RegionSizes r;
  int slot = 0;
  // Slots count from 1. A slot holds a std::uint8_t, so sizes must lie within 0 to 255.
  for (const int size : sizes) r(++slot) = static_cast<std::uint8_t>(size);
  return r;
}

std::string SizesText(const RegionSizes& sizes) {
  std::string text;
  // std::to_string prints the small integer as a number, not as a character. Sizes({3, 3}) gives
  // "3 3 0 0 0 0 0 0 0 0".
  for (int slot = 1; slot <= 10; ++slot) text += (slot > 1 ? " " : "") + std::to_string(sizes(slot));
  return text;
}

std::string Picture(const BoardGrid& grid) { return JoinedRows(grid); }

}  // namespace vexa::test
