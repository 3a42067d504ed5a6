// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vexa {

struct GameState;

// A board position: seven rows of seven characters, rows and columns counted from 1.
// A row is empty until something writes it, so a scratch grid starts as seven empty rows.
// The four operations below are the only way any code reads or writes a grid.
class BoardGrid {
 public:
  friend std::string_view CellAt(const BoardGrid& grid, int row, int col);
  friend void SetCell(BoardGrid& grid, int row, int col, std::string_view text);
  friend void SetRow(BoardGrid& grid, int row, std::string_view text);
  friend void CopyGrid(GameState& s, const BoardGrid& source, BoardGrid& destination);

  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

 private:
  std::array<std::string, 7> rows_;
};

// The one character at (row, col); the empty string outside the grid or past the row's end,
// which equals none of the marks.
std::string_view CellAt(const BoardGrid& grid, int row, int col);

// Replaces the characters from (row, col) on by text (one character, or the three of a row
// write); the row keeps its length, and nothing is written outside it.
void SetCell(BoardGrid& grid, int row, int col, std::string_view text);

// Replaces a whole row by a text of exactly seven characters.
void SetRow(BoardGrid& grid, int row, std::string_view text);

// Copies all seven rows, row 1 first. Counts the rows with the shared counter k, which holds 7
// afterwards: a caller that used k for something else has lost it.
void CopyGrid(GameState& s, const BoardGrid& source, BoardGrid& destination);

// The grid's seven rows joined by "/", as stored (an untouched scratch grid gives "//////").
std::string JoinedRows(const BoardGrid& grid);

}  // namespace vexa
