// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/computer_turn.h"

#include "analysis/trial_edges.h"
#include "game/box_scan.h"
#include "game/claim.h"
#include "patterns/take_boxes.h"
#include "turn/decision_moves.h"
#include "turn/give_away_search.h"
#include "turn/random_safe_edge.h"
#include "turn/reply_analysis.h"

namespace vexa {

bool TakeTheBoxes(GameState& s) {
  s.unownedBoxFound = false;
  TakeAllBoxes(s);
  if (s.unownedBoxFound) s.allowSacrifice = 0;
  s.computerBoxes = 0;
  s.captureCount = 0;  // here a flag: 1 while some box is still unclaimed
  ForEveryBox(s, [&] {
    const std::string_view centre = CentreOf(s, s.board);
    if (centre == kUnowned) s.captureCount = 1;
    if (centre == kComputer) s.computerBoxes += 1;
  });
  return s.captureCount == 0;
}

void SafeEdgeGate(GameState& s) {
  s.bestCapture = 0;
  s.bestRow = 0;
  s.bestCol = 0;
  s.altMoveRow = 0;
  s.altMoveCol = 0;
  if (s.safeMovesGone == 0) {
    CheckSafeMoveExists(s);
    if (s.bestCapture != 55) s.safeMovesGone = 1;
  }
}

void ComputerTurn(GameState& s, RandomSource& random) {
  // Stage 1: the human's completed boxes; a claim gives the human the next move.
  ClaimCompletedBoxes(s);
  if (s.mover == 1 && s.found) return;

  bool sacrificePending = false;
  ReplyAnalysis(s, sacrificePending);              // stage 2
  if (TakeTheBoxes(s)) return;                     // stage 3
  SafeEdgeGate(s);                                 // stage 4
  if (s.safeMovesGone == 1) GiveAwaySearch(s);     // stage 5
  if (DecisionMoves(s, sacrificePending)) return;  // stage 6

  // Stage 7: while safe edges exist, one of them at random. Nothing before it has changed
  // board since the gate found a safe edge, so the draws end.
  if (s.safeMovesGone == 0) PlayRandomSafeEdge(s, random);
}

}  // namespace vexa
