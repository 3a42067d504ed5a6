// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/give_away_search.h"

#include "analysis/measure_regions.h"
#include "analysis/simulate_captures.h"
#include "game/cells.h"
#include "game/edge_walk.h"

namespace vexa {

namespace {

// The trial cell of each pass for the shared counters lineNo (1..4) and segNo (1..3).
CellPos TrialCell(int pass, int line, int seg) {
  switch (pass) {
    case 1: return HorizontalEdge(line, seg);
    case 2: return {9 - 2 * line, 8 - 2 * seg};
    case 3: return VerticalEdge(line, seg);
    default: return {8 - 2 * seg, 9 - 2 * line};
  }
}

// Returns whether the trial was kept.
bool TryGivingAway(GameState& s, CellPos cell, std::string_view mark) {
  CopyGrid(s, s.board, s.trialBoard);
  if (CellAt(s.trialBoard, cell.row, cell.col) == mark) return false;
  SetCell(s.trialBoard, cell.row, cell.col, mark);
  s.edgeNo = 0;
  s.captureCount = 0;
  SimulateCaptures(s);
  // The split cell may be this trial's or an earlier one's; it is compared as it stands.
  if (s.captureCount == 2 && s.splitRow != cell.row && s.splitCol != cell.col) {
    s.altMoveRow = cell.row;
    s.altMoveCol = cell.col;
  }
  MeasureRegions(s);
  s.tally = 0;
  CountRegions(s);
  if (s.tally >= s.bestRegionCount && s.captureCount <= s.bestCapture && s.captureCount != 0) {
    s.bestCapture = s.captureCount;
    s.bestRow = cell.row;
    s.bestCol = cell.col;
    s.bestRegionCount = static_cast<std::uint8_t>(s.tally);
    KeepRegionSizes(s);
    return true;
  }
  return false;
}

}  // namespace

int GiveAwaySearch(GameState& s) {
  s.bestRegionCount = 0;
  s.bestCapture = 99;
  s.bestRow = 0;
  s.bestCol = 0;
  s.splitRow = 0;
  s.splitCol = 0;
  int keptIn = 0;
  for (int pass = 1; pass <= 4; ++pass) {
    const std::string_view mark = pass <= 2 ? kHorizontal : kVertical;
    CopyGrid(s, s.board, s.regionBoard);  // each pass counts its regions afresh
    WalkLinesAndSegments(s, [&] {
      if (TryGivingAway(s, TrialCell(pass, s.lineNo, s.segNo), mark)) keptIn = pass;
      return false;
    });
  }
  return keptIn;
}

}  // namespace vexa
