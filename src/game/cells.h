// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <string_view>

// Cell arithmetic of the 7 x 7 grid, in one place: which cell is a corner, an edge or a box
// centre, where an edge of the edge walk lies, and where the four sides of a box are.
namespace vexa {

struct CellPos {
  int row = 0;
  int col = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

inline constexpr std::string_view kCorner = ",";  // corner point, or a box nobody owns
inline constexpr std::string_view kUnowned = ",";
inline constexpr std::string_view kFree = ".";        // free edge
inline constexpr std::string_view kHorizontal = "-";  // drawn horizontal edge
inline constexpr std::string_view kVertical = "!";    // drawn vertical edge
inline constexpr std::string_view kHuman = "#";       // box of the human, shown as "X"
inline constexpr std::string_view kComputer = "@";    // box of the computer, shown as "O"
inline constexpr std::string_view kTaken = "%";       // box taken by a capture simulation
inline constexpr std::string_view kCompared = "+";    // box already compared by the border probe

// The value of a one-digit region label, or -1 when the cell holds no digit.
inline constexpr int LabelDigit(std::string_view cell) {
  return cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9' ? cell[0] - '0' : -1;
}

inline constexpr bool IsOdd(int n) { return n % 2 != 0; }

inline constexpr bool IsEdgeCell(int row, int col) {
  return row >= 1 && row <= 7 && col >= 1 && col <= 7 && IsOdd(row + col);
}
inline constexpr bool IsBoxCentre(int row, int col) {
  return row >= 2 && row <= 6 && col >= 2 && col <= 6 && !IsOdd(row) && !IsOdd(col);
}

// The mark of a drawn edge in a given row: "-" in an odd row (horizontal), "!" in an even one.
inline constexpr std::string_view DrawnMark(int row) { return IsOdd(row) ? kHorizontal : kVertical; }

// Edge walk: line 1..4 and segment 1..3 of the horizontal and of the vertical edges.
inline constexpr CellPos HorizontalEdge(int line, int seg) { return {2 * line - 1, 2 * seg}; }
inline constexpr CellPos VerticalEdge(int line, int seg) { return {2 * seg, 2 * line - 1}; }

// The box of box row r and box column c (1..3) has its centre at (2r, 2c).
inline constexpr CellPos BoxCentre(int r, int c) { return {2 * r, 2 * c}; }

enum class Side { None, Left, Right, Top, Bottom };

// The side cell of the box centred at (row, col).
inline constexpr CellPos SideCell(int row, int col, Side side) {
  switch (side) {
    case Side::Left: return {row, col - 1};
    case Side::Right: return {row, col + 1};
    case Side::Top: return {row - 1, col};
    case Side::Bottom: return {row + 1, col};
    case Side::None: break;
  }
  return {};
}

inline constexpr std::string_view SideMark(Side side) {
  return side == Side::Top || side == Side::Bottom ? kHorizontal : kVertical;
}

}  // namespace vexa
