// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/simulate_captures.h"

#include <string>

#include "game/box_scan.h"

namespace vexa {

namespace {

// The numeric value of a region label; anything that is not a digit counts as 0.
int LabelValue(std::string_view cell) {
  if (cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9') return cell[0] - '0';
  return 0;
}

void PlayOutCaptures(GameState& s) {
  s.found = true;
  while (s.found) {
    s.found = false;
    ScanBoxesUntilFound(s, [&] {
      ReadSides(s, s.trialBoard);
      if (NoSideFree(s)) {
        s.found = CentreOf(s, s.trialBoard) == kUnowned;
        return s.found;
      }
      const Side free = OnlyFreeSide(s);
      if (free == Side::None) return false;
      const CellPos side = SideOfCurrentBox(s, free);
      SetCell(s.trialBoard, side.row, side.col, SideMark(free));
      s.found = true;
      return true;
    });
    if (s.found && CentreOf(s, s.trialBoard) == kUnowned) {
      s.captureCount += 1;
      SetCell(s.trialBoard, s.gridRow, s.gridCol, kTaken);
    }
  }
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
  const std::string label = std::to_string(s.regionLabel);
  ForEveryBox(s, [&] {
    if (CentreOf(s, s.trialBoard) != kTaken || CentreOf(s, s.regionBoard) != kUnowned) return;
    s.k += 1;
    SetCell(s.regionBoard, s.gridRow, s.gridCol, std::string_view(label).substr(label.size() - 1));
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
