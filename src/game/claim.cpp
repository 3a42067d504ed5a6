// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "game/claim.h"

#include "game/box_scan.h"

namespace vexa {

// Gives the human each fully drawn, unowned box of the live board in one scan; later boxes never
// clear found.
void ClaimCompletedBoxes(GameState& s) {
  s.found = false;
  ForEveryBox(s, [&] {
    ReadSides(s, s.board);
    s.centreChar = CentreOf(s, s.board);
    // An owned centre fails this test, so existing owners are kept.
    if (s.sideLeft == kVertical && s.sideRight == kVertical && s.sideTop == kHorizontal &&
        s.sideBottom == kHorizontal && s.centreChar == kUnowned) {
      s.found = true;
      s.ownerMark = kHuman;
      SetCell(s.board, s.gridRow, s.gridCol, s.ownerMark);
    }
  });
}

}  // namespace vexa
