// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "patterns/take_boxes.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;

// Box (2, 4) open only at its bottom, box (4, 2) open only at its right.
const BoardGrid kTwoThreeSided = Grid({",.,-,.,", ".,!,!,.", ",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,"});

// One run of TakeOneBox, which looks for a three-sided box in trial but draws the missing side
// into board. The two grids are separate fields because the drawn side must be the only change to
// board, whatever else trial holds.
struct TakeOneCase {
  const char* what;
  BoardGrid trial;
  BoardGrid board;
  BoardGrid after;  // board afterwards
  bool found;
  // The cell of the drawn side, not of its box: for the box at (2, 4) with its bottom open this is
  // (3, 4). When no box qualifies it is the {9, 9} set before the call.
  CellPos taken;
};

// A side counts as drawn when its cell holds a mark of some kind. In the '+' case box (2, 2) has
// (1, 2), (2, 3) and (3, 2) marked, so (2, 1) is its fourth side, and the empty board gains that
// single '!'.
TEST(TakeOneBox, DrawsTheFourthSideOfTheFirstThreeSidedBoxIntoTheLiveBoard) {
  // clang-format off
  const TakeOneCase cases[] = {
      {"box row 2 comes first: the box at (2, 4) is taken, not (4, 2)", kTwoThreeSided, kTwoThreeSided,
       Grid({",.,-,.,", ".,!,!,.", ",-,-,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,"}), true, {3, 4}},
      {"only the bottom of (4, 4) is open: '-' at (5, 4), centre untouched",
       Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!,!,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), EmptyBoard(),
       Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"}), true, {5, 4}},
      {"a scratch mark on a side counts as drawn",
       Grid({",-,.,.,", ".,+,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), EmptyBoard(),
       Grid({",.,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), true, {2, 1}},
      {"the open side of the trial is already drawn on the board: written again",
       kTwoThreeSided, Grid({",.,-,.,", ".,!,!,.", ",-,-,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",.,-,.,", ".,!,!,.", ",-,-,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,"}), true, {3, 4}},
      {"two open sides (left and top) are passed over; nothing qualifies",
       Grid({",.,.,.,", ".,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), EmptyBoard(),
       EmptyBoard(), false, {9, 9}},
      {"a box with all four sides drawn is passed over",
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), EmptyBoard(),
       EmptyBoard(), false, {9, 9}},
  };
  // clang-format on
  for (const TakeOneCase& c : cases) {
    GameState s;
    s.trialBoard = c.trial;
    s.board = c.board;
    s.found = false;
    // 9 lies outside the 7 by 7 grid, so a position written without a find would show up as a
    // difference from {9, 9}.
    s.takenRow = 9;
    s.takenCol = 9;
    TakeOneBox(s);
    EXPECT_EQ(s.board, c.after) << c.what << "\n" << test::Picture(s.board);
    EXPECT_EQ(s.found, c.found) << c.what;
    EXPECT_EQ((CellPos{s.takenRow, s.takenCol}), c.taken) << c.what;
    // Without a find the scan runs on to the last box centre, (6, 6), and leaves its indices
    // there.
    if (!c.found) {
      EXPECT_EQ(s.gridRow, 6) << c.what;
      EXPECT_EQ(s.gridCol, 6) << c.what;
    }
  }
}

TEST(TakeOneBox, StopsOnTheTakenBoxWithItsSides) {
  GameState s;
  s.trialBoard = kTwoThreeSided;
  s.board = kTwoThreeSided;
  TakeOneBox(s);
  EXPECT_EQ(s.gridRow, 2);
  EXPECT_EQ(s.gridCol, 4);
  EXPECT_EQ(s.sideLeft, "!");
  EXPECT_EQ(s.sideRight, "!");
  EXPECT_EQ(s.sideTop, "-");
  // The four sides are kept as they were read before the edge was drawn, so the bottom is still
  // free here although (3, 4) now holds '-' on the board.
  EXPECT_EQ(s.sideBottom, ".");
}

// A caller has to clear found before the call. With it already true the scan still goes through
// (2, 2), (2, 4) and (2, 6), then ends instead of moving on to box row 4, which is why the indices
// stay at (2, 6).
TEST(TakeOneBox, CalledWithFoundAlreadyTrueScansBoxRowTwoOnly) {
  GameState s;
  s.trialBoard = Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!,!,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.board = EmptyBoard();
  s.found = true;
  s.takenRow = 7;
  s.takenCol = 4;
  TakeOneBox(s);
  EXPECT_EQ(s.board, EmptyBoard()) << "the three-sided box in row 4 is never reached";
  EXPECT_TRUE(s.found);
  EXPECT_EQ((CellPos{s.takenRow, s.takenCol}), (CellPos{7, 4}));
  EXPECT_EQ(s.gridRow, 2);
  EXPECT_EQ(s.gridCol, 6);
}

struct TakeAllCase {
  const char* what;
  BoardGrid before;
  BoardGrid after;
  // Set when a complete box without an owner was met and claimed. Closing a box that already
  // carries '#' leaves it false.
  bool unownedBoxFound;
};

// In the corridor case (2, 2) lacks only (2, 3). Drawing that leaves (2, 4) lacking only (2, 5),
// and drawing (2, 5) completes both (2, 4) and (2, 6), so two edges give three boxes.
TEST(TakeAllBoxes, TakesEveryBoxItCanCompletePassAfterPass) {
  // clang-format off
  const TakeAllCase cases[] = {
      {"a top-row corridor: two drawn sides, then a box completed by the second side",
       Grid({",-,-,-,", "!,.,.,!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,-,-,", "!@!@!@!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), true},
      {"a complete box owned by the human is left alone",
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), false},
      {"a complete unowned box is claimed and reported",
       Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,", ".,.,!,!", ",.,.,-,"}),
       Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,", ".,.,!@!", ",.,.,-,"}), true},
      {"a three-sided box that already has an owner gets its side but no '@'",
       Grid({",-,.,.,", "!#.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), false},
      {"a chain down the left column: three sides, then each next box",
       Grid({",-,.,.,", "!,!,.,.", ",.,.,.,", "!,!,.,.", ",.,.,.,", "!,!,.,.", ",-,.,.,"}),
       Grid({",-,.,.,", "!@!,.,.", ",-,.,.,", "!@!,.,.", ",-,.,.,", "!@!,.,.", ",-,.,.,"}), true},
      {"nothing to take: one pass, nothing changes",
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), false},
  };
  // clang-format on
  for (const TakeAllCase& c : cases) {
    GameState s;
    // Only the live board is filled in, so the boxes taken must be worked out from it and not from
    // a trial board prepared by the caller.
    s.board = c.before;
    s.unownedBoxFound = false;
    TakeAllBoxes(s);
    EXPECT_EQ(s.board, c.after) << c.what << "\n" << test::Picture(s.board);
    EXPECT_EQ(s.unownedBoxFound, c.unownedBoxFound) << c.what;
    // The passes end with one that takes nothing, so found is false even after boxes were taken,
    // and the indices rest on (6, 6).
    EXPECT_FALSE(s.found) << c.what;
    EXPECT_EQ(s.gridRow, 6) << c.what;
    EXPECT_EQ(s.gridCol, 6) << c.what;
    // The last box looked at is (6, 6), whose right side is the cell (6, 7).
    EXPECT_EQ(s.sideRight, CellAt(c.after, 6, 7)) << c.what;
  }
}

// TakeAllBoxes only raises this flag, so a caller that wants an answer for one call must clear it
// first.
TEST(TakeAllBoxes, NeverClearsTheFlagItReports) {
  GameState s;
  s.board = EmptyBoard();
  s.unownedBoxFound = true;
  TakeAllBoxes(s);
  EXPECT_TRUE(s.unownedBoxFound);
  EXPECT_EQ(s.board, EmptyBoard());
}

}  // namespace
}  // namespace vexa
