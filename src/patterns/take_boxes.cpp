// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "patterns/take_boxes.h"

#include "game/box_scan.h"

namespace vexa {

namespace {

// Draws the one free side of the current box into board, when it has exactly one; returns the
// side drawn or Side::None.
Side DrawLastSide(GameState& s) {
  const Side free = OnlyFreeSide(s);
  if (free == Side::None) return free;
  const CellPos side = SideOfCurrentBox(s, free);
  SetCell(s.board, side.row, side.col, SideMark(free));
  return free;
}

}  // namespace

void TakeOneBox(GameState& s) {
  ScanBoxesUntilFound(s, [&] {
    ReadSides(s, s.trialBoard);
    const Side drawn = DrawLastSide(s);
    if (drawn == Side::None) return false;
    const CellPos side = SideOfCurrentBox(s, drawn);
    s.takenRow = side.row;
    s.takenCol = side.col;
    s.found = true;
    return true;
  });
}

void TakeAllBoxes(GameState& s) {
  s.found = true;
  while (s.found) {
    s.found = false;
    ScanBoxesUntilFound(s, [&] {
      ReadSides(s, s.board);
      if (NoSideFree(s) && CentreOf(s, s.board) == kUnowned) {
        s.unownedBoxFound = true;
        s.found = true;
        return true;
      }
      s.found = DrawLastSide(s) != Side::None;
      return s.found;
    });
    if (s.found && CentreOf(s, s.board) == kUnowned) SetCell(s.board, s.gridRow, s.gridCol, kComputer);
  }
}

}  // namespace vexa
