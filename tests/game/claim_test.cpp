// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "game/claim.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::Grid;

// Checks the pass that hands completed boxes to the player who has just moved. Each case gives a
// board before and after ClaimCompletedBoxes and whether anything was claimed; the test runs the
// pass with mover 1, whose mark is #. A box is claimed only when its four sides are drawn and its
// centre is still ",", so one call can claim two boxes and an owned box keeps its mark.
struct ClaimCase {
  const char* what;
  BoardGrid before;
  BoardGrid after;
  bool found;
};

TEST(ClaimCompletedBoxes, MarksEveryCompleteUnownedBoxForTheHuman) {
  // clang-format off
  const ClaimCase cases[] = {
      {"an edge that completes nothing leaves the board as it is",
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), false},
      {"the top-left box completed",
       Grid({",-,.,.,", "!,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), true},
      {"the edge (4, 3) between two three-sided boxes claims both in one pass",
       Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!,!,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!#!#!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,"}), true},
      {"complete boxes that already have an owner are not claimed again",
       Grid({",-,-,.,", "!#!@!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,-,.,", "!#!@!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), false},
      {"the last box of a full board",
       Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!,!", ",-,-,-,"}),
       Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!#!", ",-,-,-,"}), true},
  };
  // clang-format on
  for (const ClaimCase& c : cases) {
    GameState s;
    s.mover = 1;
    // Starting found at the opposite of the expected result proves that the pass writes it either
    // way, also when it claims nothing.
    s.found = !c.found;
    s.board = c.before;
    ClaimCompletedBoxes(s);
    EXPECT_EQ(s.board, c.after) << c.what << "\n" << test::Picture(s.board);
    EXPECT_EQ(s.found, c.found) << c.what;
    // The scan visits the boxes up to the last one and does not stop at a claim, so both counters
    // end at 6.
    EXPECT_EQ(s.gridRow, 6) << c.what;
    EXPECT_EQ(s.gridCol, 6) << c.what;
    // The side and centre variables are left on the box at (6, 6), as it stood when read.
    EXPECT_EQ(s.sideLeft, CellAt(c.before, 6, 5)) << c.what;
    EXPECT_EQ(s.sideRight, CellAt(c.before, 6, 7)) << c.what;
    EXPECT_EQ(s.sideTop, CellAt(c.before, 5, 6)) << c.what;
    EXPECT_EQ(s.sideBottom, CellAt(c.before, 7, 6)) << c.what;
    // The centre is read before the claim: on the full board centreChar stays "," although the
    // board now holds # at (6, 6).
    EXPECT_EQ(s.centreChar, CellAt(c.before, 6, 6)) << c.what;
  }
}

}  // namespace
}  // namespace vexa
