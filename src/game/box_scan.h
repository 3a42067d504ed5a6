// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/cells.h"
#include "game/game_state.h"

// The box scan that every procedure shares: gridRow over 2, 4, 6 and, within it, gridCol over
// 2, 4, 6, each counter set to 0 and raised by 2 before its box (the row loop runs while
// gridRow < 6, the column loop while gridCol < 5), so a full scan leaves both at 6.
namespace vexa {

// Visits all nine boxes.
template <class Visit>
void ForEveryBox(GameState& s, Visit visit) {
  s.gridRow = 0;
  while (s.gridRow < 6) {
    s.gridRow += 2;
    s.gridCol = 0;
    while (s.gridCol < 5) {
      s.gridCol += 2;
      visit();
    }
  }
}

// Visits boxes until one visit returns true, which ends that box row's scan; the scan stops
// after any box row that ends with found true. The counters stay on the box that ended it.
// A call made with found already true therefore scans box row 2 only.
template <class Visit>
void ScanBoxesUntilFound(GameState& s, Visit visit) {
  s.gridRow = 0;
  while (s.gridRow < 6) {
    s.gridRow += 2;
    s.gridCol = 0;
    while (s.gridCol < 5) {
      s.gridCol += 2;
      if (visit()) break;
    }
    if (s.found) return;
  }
}

// Reads the four sides of the box at (gridRow, gridCol) of grid into sideLeft..sideBottom.
inline void ReadSides(GameState& s, const BoardGrid& grid) {
  s.sideLeft = CellAt(grid, s.gridRow, s.gridCol - 1);
  s.sideRight = CellAt(grid, s.gridRow, s.gridCol + 1);
  s.sideTop = CellAt(grid, s.gridRow - 1, s.gridCol);
  s.sideBottom = CellAt(grid, s.gridRow + 1, s.gridCol);
}

inline std::string_view CentreOf(const GameState& s, const BoardGrid& grid) {
  return CellAt(grid, s.gridRow, s.gridCol);
}

// The side read into the side variables that is free ("."), when it is the only free one;
// Side::None when no side or more than one side is free.
inline Side OnlyFreeSide(const GameState& s) {
  const bool left = s.sideLeft == kFree;
  const bool right = s.sideRight == kFree;
  const bool top = s.sideTop == kFree;
  const bool bottom = s.sideBottom == kFree;
  if (left + right + top + bottom != 1) return Side::None;
  if (left) return Side::Left;
  if (right) return Side::Right;
  if (top) return Side::Top;
  return Side::Bottom;
}

inline bool NoSideFree(const GameState& s) {
  return s.sideLeft != kFree && s.sideRight != kFree && s.sideTop != kFree && s.sideBottom != kFree;
}

// The cell of the given side of the box at (gridRow, gridCol).
inline CellPos SideOfCurrentBox(const GameState& s, Side side) { return SideCell(s.gridRow, s.gridCol, side); }

}  // namespace vexa
