// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/decision_moves.h"

#include "game/cells.h"
#include "turn/edge_writes.h"

namespace vexa {

namespace {

bool PatternMove(GameState& s, bool sacrificePending) {
  const RegionSizes& R = s.bestRegionSizes;
  if (!((R(2) == 5 || R(1) == 5) && sacrificePending)) return false;
  CopyGrid(s, s.savedBoard, s.board);
  PlayEdge(s, s.patternRow, s.patternCol);
  return true;
}

bool ChainStep(GameState& s) {
  s.decisionFlag = 0;
  const bool offered = s.offeredBoxes >= 2 && s.offeredBoxes <= 4;
  if (offered && s.computerBoxes < 5 && s.allowSacrifice != 0) {
    const int n = CountKeptRegions(s);
    const RegionSizes& R = s.bestRegionSizes;
    if (n >= 1) {
      const bool smallestIsThree = R(n) == 3;
      const bool oneRegionOfFive = n == 1 && R(1) == 5;
      const bool enoughLeft = s.computerBoxes - 2 + R(n) > 4 && !(n >= 2 && s.computerBoxes + R(n - 1) > 4);
      if (smallestIsThree || oneRegionOfFive || enoughLeft) s.decisionFlag = 1;
    }
  }
  if (s.decisionFlag != 1) return false;
  // The two boxes on either side of the chain edge lose their owner, and the edge is free again.
  const int row = s.chainMoveRow;
  const int col = s.chainMoveCol;
  if (IsOdd(row)) {
    SetCell(s.board, row - 1, col, kUnowned);
    SetCell(s.board, row + 1, col, kUnowned);
    SetCell(s.board, row, col, kFree);
  } else {
    SetCell(s.board, row, col - 1, ",.,");
  }
  return true;
}

bool IsFreeEdge(const GameState& s, int row, int col) {
  return IsEdgeCell(row, col) && CellAt(s.board, row, col) == kFree;
}

// Two boxes handed over: the alternative edge or the split cell, whichever the rule names, when
// it is a free edge; else the other of the two when that one is; else the kept edge itself. The
// search may have recorded neither cell, and the split cell may be a box centre.
void PlayTwoBoxGiveAway(GameState& s) {
  s.decisionFlag = 0;
  const int n = CountKeptRegions(s);
  const RegionSizes& R = s.bestRegionSizes;
  if (n >= 3 && s.computerBoxes + 2 + R(n - 2) > 4 && R(n - 1) != 3) s.decisionFlag = 1;
  CellPos named{s.splitRow, s.splitCol};
  CellPos other{s.altMoveRow, s.altMoveCol};
  if (s.decisionFlag == 1) std::swap(named, other);
  if (IsFreeEdge(s, named.row, named.col)) {
    PlayEdge(s, named.row, named.col);
  } else if (IsFreeEdge(s, other.row, other.col)) {
    PlayEdge(s, other.row, other.col);
  } else {
    PlayEdge(s, s.bestRow, s.bestCol);
  }
}

void GiveAwayEdge(GameState& s) {
  if (s.bestRow == 0 || s.bestCol == 0) return;
  if (s.bestCapture == 2) {
    PlayTwoBoxGiveAway(s);
  } else {
    PlayEdge(s, s.bestRow, s.bestCol);
  }
}

}  // namespace

int CountKeptRegions(GameState& s) {
  s.k = 0;
  while (s.k < 10) {
    s.k += 1;
    if (s.bestRegionSizes(s.k) == 0) break;
  }
  return s.k - 1;
}

bool DecisionMoves(GameState& s, bool sacrificePending) {
  if (PatternMove(s, sacrificePending)) return true;
  if (ChainStep(s)) return true;
  GiveAwayEdge(s);
  return false;
}

}  // namespace vexa
