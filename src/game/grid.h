// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

struct GameState;

// A board position: seven rows of seven characters, rows and columns counted from 1.
// A row is empty until something writes it, so a scratch grid starts as seven empty rows.
// The four operations below are the only way any code reads or writes a grid.
class BoardGrid {
 public:
  friend constexpr std::string_view CellAt(const BoardGrid& grid, int row, int col);
  friend constexpr void SetCell(BoardGrid& grid, int row, int col, std::string_view text);
  friend constexpr void SetRow(BoardGrid& grid, int row, std::string_view text);
  friend void CopyGrid(GameState& s, const BoardGrid& source, BoardGrid& destination);

  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

 private:
  // A row holds its seven characters once written; until then its length is 0.
  struct Row {
    std::array<char, 7> cells{};
    std::uint8_t length = 0;
    friend bool operator==(const Row&, const Row&) = default;
  };
  static constexpr bool RowInGrid(int row) { return row >= 1 && row <= 7; }

  std::array<Row, 7> rows_{};
};

// The one character at (row, col); the empty string outside the grid or past the row's end,
// which equals none of the marks.
constexpr std::string_view CellAt(const BoardGrid& grid, int row, int col) {
  // One unsigned comparison each for 1 <= row <= 7 and 1 <= col <= length: the analysis reads
  // cells tens of thousands of times a turn.
  if (static_cast<unsigned>(row - 1) > 6U) return {};
  const BoardGrid::Row& line = grid.rows_[row - 1];
  if (static_cast<unsigned>(col - 1) >= line.length) return {};
  return {&line.cells[col - 1], 1};
}

// Replaces the characters from (row, col) on by text (one character, or the three of a row
// write); the row keeps its length, and nothing is written outside it.
constexpr void SetCell(BoardGrid& grid, int row, int col, std::string_view text) {
  if (!BoardGrid::RowInGrid(row)) return;
  BoardGrid::Row& line = grid.rows_[row - 1];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int at = col + static_cast<int>(i);
    // A row's length never passes its seven cells; the second bound says so to the compiler,
    // which cannot see it and otherwise warns of a write past the array.
    if (at >= 1 && at <= line.length && at <= static_cast<int>(line.cells.size())) line.cells[at - 1] = text[i];
  }
}

// Replaces a whole row by a text of exactly seven characters.
constexpr void SetRow(BoardGrid& grid, int row, std::string_view text) {
  assert(BoardGrid::RowInGrid(row) && text.size() == 7);
  if (!BoardGrid::RowInGrid(row) || text.size() != 7) return;
  BoardGrid::Row& line = grid.rows_[row - 1];
  for (std::size_t i = 0; i < 7; ++i) line.cells[i] = text[i];
  line.length = 7;
}

// Copies all seven rows, row 1 first. Counts the rows with the shared counter k, which holds 7
// afterwards: a caller that used k for something else has lost it.
void CopyGrid(GameState& s, const BoardGrid& source, BoardGrid& destination);

// The grid's seven rows joined by "/", as stored (an untouched scratch grid gives "//////").
std::string JoinedRows(const BoardGrid& grid);

}  // namespace vexa
