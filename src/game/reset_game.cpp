// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "game/reset_game.h"

namespace vexa {

// Rebuilds the live board and resets the state a new game depends on. SetRow is needed because it
// also sets each row's length, while SetCell writes nothing into an empty row.
void ResetGame(GameState& s, RandomSource& random) {
  SetRow(s.board, 1, ",.,.,.,");
  SetRow(s.board, 2, ".,.,.,.");
  SetRow(s.board, 3, ",.,.,.,");
  SetRow(s.board, 4, ".,.,.,.");
  SetRow(s.board, 5, ",.,.,.,");
  SetRow(s.board, 6, ".,.,.,.");
  SetRow(s.board, 7, ",.,.,.,");
  s.k = 0;
  while (s.k < 10) {
    s.k += 1;
    s.bestRegionSizes(s.k) = 0;
  }
  s.safeMovesGone = 0;
  s.captureCount = 0;
  s.found = false;
  s.mover = 1;
  s.patternRow = 0;
  s.patternCol = 0;
  random.SeedFromClock();
}

}  // namespace vexa
