// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/simulate_captures.h"

#include "game/box_scan.h"

namespace vexa {

namespace {

// The numeric value of a region label; anything that is not a digit counts as 0.
int LabelValue(std::string_view cell) { return LabelDigit(cell) < 0 ? 0 : LabelDigit(cell); }

// The one character of a cell, '\0' where the grid holds none.
char CharAt(const BoardGrid& grid, int row, int col) {
  const std::string_view cell = CellAt(grid, row, col);
  return cell.empty() ? '\0' : cell[0];
}

// The captures, pass after pass until a pass finds nothing to take. A pass goes on past each
// box it takes instead of starting over at (2, 2): the sides drawn and boxes taken only ever
// grow, so the position the captures end in, and the count, are the same in any order. The
// last pass reads all nine boxes and takes none; it leaves found false, gridRow and gridCol at
// 6, and the side variables are then read from the box at (6, 6), exactly as the scan that
// starts over leaves them. Within the passes the sides are read as plain characters.
void PlayOutCaptures(GameState& s) {
  const char free = kFree[0];
  s.found = true;
  while (s.found) {
    s.found = false;
    ForEveryBox(s, [&] {
      const int row = s.gridRow;
      const int col = s.gridCol;
      const bool left = CharAt(s.trialBoard, row, col - 1) == free;
      const bool right = CharAt(s.trialBoard, row, col + 1) == free;
      const bool top = CharAt(s.trialBoard, row - 1, col) == free;
      const bool bottom = CharAt(s.trialBoard, row + 1, col) == free;
      const int freeSides = left + right + top + bottom;
      if (freeSides > 1) return;
      const bool unowned = CellAt(s.trialBoard, row, col) == kUnowned;
      if (freeSides == 1) {
        const Side side = left ? Side::Left : right ? Side::Right : top ? Side::Top : Side::Bottom;
        const CellPos cell = SideCell(row, col, side);
        SetCell(s.trialBoard, cell.row, cell.col, SideMark(side));
      } else if (!unowned) {
        return;
      }
      s.found = true;
      if (unowned) {
        s.captureCount += 1;
        SetCell(s.trialBoard, row, col, kTaken);
      }
    });
  }
  ReadSides(s, s.trialBoard);
}

void NextRegionLabel(GameState& s) {
  s.k = 0;
  ForEveryBox(s, [&] {
    const std::string_view centre = CentreOf(s, s.regionBoard);
    if (centre == kUnowned || centre == kTaken || centre == kComputer || centre == kHuman) return;
    if (LabelValue(centre) > s.k) s.k = LabelValue(centre);
  });
  s.regionLabel = s.k == 0 ? 1 : s.k + 1;
}

void LabelTakenBoxes(GameState& s) {
  s.firstTakenRow = 0;
  s.firstTakenCol = 0;
  s.lastTakenRow = 0;
  s.lastTakenCol = 0;
  s.k = 0;
  // The label is the last character of the decimal text of regionLabel.
  const char digit = static_cast<char>('0' + s.regionLabel % 10);
  const std::string_view label(&digit, 1);
  ForEveryBox(s, [&] {
    if (CharAt(s.trialBoard, s.gridRow, s.gridCol) != kTaken[0]) return;
    if (CharAt(s.regionBoard, s.gridRow, s.gridCol) != kUnowned[0]) return;
    s.k += 1;
    SetCell(s.regionBoard, s.gridRow, s.gridCol, label);
    if (s.firstTakenRow == 0) {
      s.firstTakenRow = s.gridRow;
      s.firstTakenCol = s.gridCol;
    } else {
      s.lastTakenRow = s.gridRow;
      s.lastTakenCol = s.gridCol;
    }
  });
}

// For exactly two labelled boxes, the cell halfway between them (in the first box's column
// when they lie in different rows); otherwise the split cell keeps its old value.
void NoteSplitCell(GameState& s) {
  if (s.k != 2) return;
  if (s.firstTakenRow == s.lastTakenRow) {
    s.splitRow = s.firstTakenRow;
    s.splitCol = (s.firstTakenCol + s.lastTakenCol) / 2;
  } else {
    s.splitRow = (s.firstTakenRow + s.lastTakenRow) / 2;
    s.splitCol = s.firstTakenCol;
  }
}

}  // namespace

void SimulateCaptures(GameState& s) {
  PlayOutCaptures(s);
  if (s.edgeNo != 0) return;
  NextRegionLabel(s);
  LabelTakenBoxes(s);
  NoteSplitCell(s);
}

}  // namespace vexa
