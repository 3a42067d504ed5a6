// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/border_probe.h"

#include "game/box_scan.h"
#include "game/edge_walk.h"

namespace vexa {

namespace {

void ClearProbeCells(GameState& s) {
  s.k = 0;
  s.freeSideRow = 0;
  s.freeSideCol = 0;
  s.chainMoveRow = 0;
  s.chainMoveCol = 0;
}

bool ProbeHit(const GameState& s) {
  return s.k == 2 && s.freeSideRow == s.chainMoveRow && s.freeSideCol == s.chainMoveCol;
}

// One pass: the first three-sided box in scan order not yet marked "+" puts its free side into
// freeSideRow, freeSideCol and adds 1 to k.
void FindNextThreeSidedBox(GameState& s) {
  ScanBoxesUntilFound(s, [&] {
    ReadSides(s, s.trialBoard);
    if (CentreOf(s, s.trialBoard) == kCompared) return false;
    const Side free = OnlyFreeSide(s);
    if (free == Side::None) return false;
    const CellPos side = SideOfCurrentBox(s, free);
    s.freeSideRow = side.row;
    s.freeSideCol = side.col;
    s.k += 1;
    s.found = true;
    return true;
  });
}

}  // namespace

void ProbeBorderEdges(GameState& s) {
  WalkEdges(s, [&](CellPos cell, std::string_view mark) {
    if (s.lineNo == 2 || s.lineNo == 3) return false;  // inner lines are not border edges
    CopyGrid(s, s.board, s.trialBoard);
    if (CellAt(s.trialBoard, cell.row, cell.col) == mark) return false;
    SetCell(s.trialBoard, cell.row, cell.col, mark);
    TestProbePosition(s);
    return s.probeResult == 1;
  });
}

void TestProbePosition(GameState& s) {
  ClearProbeCells(s);
  s.tally = 0;
  s.found = true;
  while (s.found) {
    s.found = false;
    FindNextThreeSidedBox(s);
    // The first box of a comparison is marked and remembered. On the pass that finds nothing, k
    // is still 1, so the box the scan ended on, (6, 6), is marked too.
    if (s.freeSideRow != 0 && s.freeSideCol != 0 && s.k == 1) {
      SetCell(s.trialBoard, s.gridRow, s.gridCol, kCompared);
      s.chainMoveRow = s.freeSideRow;
      s.chainMoveCol = s.freeSideCol;
    }
    if (s.k == 2) {
      if (ProbeHit(s)) break;
      ClearProbeCells(s);  // the second box is found again by the next pass, unmarked
    }
    s.tally += 1;
    if (s.tally > 100) break;
  }
  if (ProbeHit(s)) s.probeResult = 1;
}

}  // namespace vexa
