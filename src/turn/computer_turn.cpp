// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/computer_turn.h"

#include "analysis/trial_edges.h"
#include "game/box_scan.h"
#include "game/claim.h"
#include "patterns/take_boxes.h"
#include "turn/random_safe_edge.h"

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

  // Stage 2, the reply analysis of the boxes on offer: not built yet.

  if (TakeTheBoxes(s)) return;  // stage 3
  SafeEdgeGate(s);              // stage 4

  // Stage 5, the give-away search (when safeMovesGone is 1): not built yet.
  // Stage 6, the decision moves: not built yet.

  // Stage 7: while safe edges exist, one of them at random.
  if (s.safeMovesGone == 0) PlayRandomSafeEdge(s, random);
}

}  // namespace vexa
