// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/reply_analysis.h"

#include "analysis/border_probe.h"
#include "analysis/simulate_captures.h"
#include "patterns/corridor_patterns.h"
#include "patterns/sacrifice_patterns.h"
#include "patterns/take_boxes.h"
#include "turn/edge_writes.h"

namespace vexa {

namespace {

bool ProbeHits(GameState& s) {
  s.probeResult = 0;
  ProbeBorderEdges(s);
  return s.probeResult == 1;
}

void TwoOffered(GameState& s) {
  if (!ProbeHits(s)) s.allowSacrifice = 0;
}

void ThreeOffered(GameState& s) {
  if (ProbeHits(s)) return;
  CopyGrid(s, s.board, s.trialBoard);
  TakeOneBox(s);
  if (ProbeHits(s)) TakeBackEdge(s, s.takenRow, s.takenCol);
}

void FourOffered(GameState& s, bool& sacrificePending) {
  s.found = true;
  MatchCorridorPatterns(s);
  if (s.found) return;
  s.found = true;
  MatchSacrificePatterns(s);
  if (s.found) {
    CopyGrid(s, s.board, s.savedBoard);
    s.allowSacrifice = 0;
    sacrificePending = true;
    return;
  }
  CopyGrid(s, s.board, s.trialBoard);
  TakeOneBox(s);
  if (ProbeHits(s)) {
    TakeBackEdge(s, s.takenRow, s.takenCol);
    return;
  }
  // A second side, taken from trialBoard and found exactly as the probe left them: that grid
  // may show sides that board lacks, so this side need not complete a box on board.
  s.keptRow = s.takenRow;
  s.keptCol = static_cast<std::uint8_t>(s.takenCol);
  s.takenRow = 0;
  s.takenCol = 0;
  TakeOneBox(s);
  if (ProbeHits(s)) {
    TakeBackEdge(s, s.takenRow, s.takenCol);
    TakeBackEdge(s, s.keptRow, s.keptCol);
  }
}

}  // namespace

void ReplyAnalysis(GameState& s, bool& sacrificePending) {
  sacrificePending = false;
  CopyGrid(s, s.board, s.trialBoard);
  CopyGrid(s, s.board, s.regionBoard);
  s.edgeNo = 0;
  s.captureCount = 0;
  SimulateCaptures(s);
  s.chainMoveRow = 0;
  s.chainMoveCol = 0;
  s.takenRow = 0;
  s.takenCol = 0;
  s.probeResult = 0;
  s.offeredBoxes = static_cast<std::uint8_t>(s.captureCount);
  s.allowSacrifice = -1;
  switch (s.captureCount) {
    case 2: TwoOffered(s); break;
    case 3: ThreeOffered(s); break;
    case 4: FourOffered(s, sacrificePending); break;
    default: break;  // 0, 1, 5 or more: only the count is kept
  }
}

}  // namespace vexa
