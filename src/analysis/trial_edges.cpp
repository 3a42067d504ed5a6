// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/trial_edges.h"

#include "analysis/simulate_captures.h"
#include "game/cells.h"
#include "game/edge_walk.h"

namespace vexa {

namespace {

// TryEdge on the edge that edgeNo names.
void TryNamedEdge(GameState& s, CellPos cell, std::string_view mark) {
  // A drawn edge leaves here with found still false from TryEdge, before trialBoard is
  // overwritten.
  if (CellAt(s.board, cell.row, cell.col) == mark) return;
  CopyGrid(s, s.board, s.trialBoard);
  SetCell(s.trialBoard, cell.row, cell.col, mark);
  // SimulateCaptures only adds to the count, so each trial must start from 0.
  s.captureCount = 0;
  SimulateCaptures(s);
  if (s.captureCount != 0) {
    s.found = false;
    return;
  }
  SetCell(s.board, cell.row, cell.col, mark);
  s.found = true;
}

}  // namespace

void TryEdge(GameState& s) {
  s.found = false;
  s.tally = 0;
  WalkEdges(s, [&](CellPos cell, std::string_view mark) {
    s.tally += 1;
    // Numbers run on from the horizontal walk into the vertical one: edge 13 is the first vertical
    // edge, cell (2, 1).
    if (s.tally != s.edgeNo) return false;
    TryNamedEdge(s, cell, mark);
    return true;
  });
}

void CheckSafeMoveExists(GameState& s) {
  WalkEdges(s, [&](CellPos cell, std::string_view mark) {
    CopyGrid(s, s.board, s.trialBoard);
    if (CellAt(s.trialBoard, cell.row, cell.col) == mark) return false;
    SetCell(s.trialBoard, cell.row, cell.col, mark);
    // Turns on region labelling in SimulateCaptures, and the caller's edge number is lost. The
    // walk survives the simulation because that leaves lineNo and segNo alone.
    s.edgeNo = 0;
    s.captureCount = 0;
    SimulateCaptures(s);
    if (s.captureCount != 0) return false;
    s.bestCapture = 55;
    return true;
  });
}

}  // namespace vexa
