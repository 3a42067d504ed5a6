// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "analysis/simulate_captures.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::Grid;

// The number taken can be smaller than the number of boxes completed, because boxes that already
// have an owner do not count.
struct CaptureCase {
  const char* what;
  BoardGrid trial;
  BoardGrid after;
  int taken;
};

// Plays the captures of trial with edgeNo 1 (no labelling).
GameState Simulated(const BoardGrid& trial) {
  // A fresh state for each case keeps counts and labels from leaking into the next one. Any edge
  // number other than 0 would do to keep the labelling off.
  GameState s;
  s.trialBoard = trial;
  s.edgeNo = 1;
  s.captureCount = 0;
  SimulateCaptures(s);
  return s;
}

// A box with three sides gets its fourth, and that edge may be the third or fourth side of a
// neighbour. In the chain of three, taking (2, 2) draws (2, 3), which leaves (2, 4) with just (2,
// 5) free, and so on. For two neighbours that lack the same edge, one new edge completes both and
// the count is 2. An unclaimed box that is taken gets "%" in its centre; an owned one keeps its
// mark.
TEST(SimulateCaptures, TakesEveryForcedBoxAndCountsOnlyUnclaimedOnes) {
  // clang-format off
  const CaptureCase cases[] = {
      {"no box with three or four sides: nothing changes",
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,", ".,.,.,!", ",.,.,.,"}),
       Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,", ".,.,.,!", ",.,.,.,"}), 0},
      {"a fourth side with an unclaimed centre: taken by the first test",
       Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!,!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!%!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"}), 1},
      {"the third side of the end box of a chain of three: all three follow",
       Grid({",-,-,-,", "!,.,.,!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,-,-,", "!%!%!%!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), 3},
      {"two neighbours whose only free side is the edge between them",
       Grid({",-,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,-,.,", "!%!%!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), 2},
      {"owned boxes are never counted; a three-sided one still gets its fourth side",
       Grid({",-,-,.,", "!#!@.,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,-,.,", "!#!@!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), 0},
      {"a third side that passes a chain down the right column",
       Grid({",.,.,-,", ".,.,!,!", ",.,.,.,", ".,.,!,!", ",.,-,-,", ".,.,.,.", ",.,.,.,"}),
       Grid({",.,.,-,", ".,.,!%!", ",.,.,-,", ".,.,!%!", ",.,-,-,", ".,.,.,.", ",.,.,.,"}), 2},
  };
  // clang-format on
  for (const CaptureCase& c : cases) {
    const GameState s = Simulated(c.trial);
    EXPECT_EQ(s.trialBoard, c.after) << c.what << "\n" << test::Picture(s.trialBoard);
    EXPECT_EQ(s.captureCount, c.taken) << c.what;
    // found ends false even when boxes were taken, so captureCount is what tells whether there
    // were any.
    EXPECT_FALSE(s.found) << c.what;
    EXPECT_EQ(s.gridRow, 6) << c.what;
    EXPECT_EQ(s.gridCol, 6) << c.what;
    // The side fields are left holding the sides of the last box scanned, (6, 6), as they are
    // after the captures.
    EXPECT_EQ(s.sideLeft, CellAt(c.after, 6, 5)) << c.what;
    EXPECT_EQ(s.sideBottom, CellAt(c.after, 7, 6)) << c.what;
  }
}

// The count is not cleared by the call: 5 from before and the two boxes taken here make 7. A
// caller that wants the count of one trial sets it to 0 first.
TEST(SimulateCaptures, AddsToTheCountTheCallerLeft) {
  GameState s;
  s.trialBoard = Grid({",-,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.edgeNo = 3;
  s.captureCount = 5;
  SimulateCaptures(s);
  EXPECT_EQ(s.captureCount, 7);
}

// Labelling writes to regionBoard, and the first and last box labelled give the split cell.
TEST(SimulateCaptures, WithEdgeNumberZeroLabelsTheTakenBoxesAsOneRegion) {
  GameState s;
  s.board = Grid({",-,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.trialBoard = s.board;
  s.regionBoard = s.board;
  s.edgeNo = 0;
  s.captureCount = 0;
  SimulateCaptures(s);
  // Just the labels reach regionBoard: the edge (2, 3), drawn in the trial, is still free here.
  EXPECT_EQ(s.regionBoard, Grid({",-,-,.,", "!1.1!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
  EXPECT_EQ(s.regionLabel, 1);
  EXPECT_EQ(s.k, 2);
  EXPECT_EQ((CellPos{s.firstTakenRow, s.firstTakenCol}), (CellPos{2, 2}));
  EXPECT_EQ((CellPos{s.lastTakenRow, s.lastTakenCol}), (CellPos{2, 4}));
  // The split cell is the midpoint of the two boxes: row (2 + 2) / 2 = 2 and column (2 + 4) / 2 =
  // 3.
  EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), (CellPos{2, 3}));

  // A second trial with the labels kept: the box at (2, 4) keeps label 1, only (4, 4) is new.
  s.trialBoard = Grid({",.,-,.,", ".,!,!,.", ",.,.,.,", ".,!,!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"});
  s.captureCount = 0;
  SimulateCaptures(s);
  // Both boxes are captured, but k below counts just the one that had no label yet.
  EXPECT_EQ(s.captureCount, 2);
  EXPECT_EQ(CellAt(s.regionBoard, 2, 4), "1");
  EXPECT_EQ(CellAt(s.regionBoard, 4, 4), "2");
  EXPECT_EQ(s.regionLabel, 2);
  EXPECT_EQ(s.k, 1);
  EXPECT_EQ((CellPos{s.firstTakenRow, s.firstTakenCol}), (CellPos{4, 4}));
  // With a single new label there is no last box, and the zeros show that the (2, 4) of the first
  // trial was cleared.
  EXPECT_EQ((CellPos{s.lastTakenRow, s.lastTakenCol}), (CellPos{0, 0}));
  EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), (CellPos{2, 3})) << "one box labelled: the split cell stays";
}

// Box centres have even rows and columns, so the midpoint of boxes two apart in one row is itself
// a centre: (2, 2) and (2, 6) give (2, 4). For (2, 2) and (4, 4) the midpoint (3, 3) would be a
// corner dot, neither edge nor box; the column of the first box is used instead, which gives the
// edge (3, 2).
TEST(SimulateCaptures, TheSplitCellLiesHalfwayBetweenTheTwoLabelledBoxes) {
  struct SplitCase {
    const char* what;
    BoardGrid trial;  // two two boxes taken by one simulation
    CellPos split;
  };
  // clang-format off
  const SplitCase cases[] = {
      {"one above the other: the horizontal edge between them",
       Grid({",.,-,.,", ".,!,!,.", ",.,.,.,", ".,!,!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"}), {3, 4}},
      {"two apart in one row: the centre of the middle box",
       Grid({",-,.,-,", "!,!,!,!", ",-,.,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), {2, 4}},
      {"in different rows and columns: the odd row between, in the first box's column",
       Grid({",-,.,.,", "!,!,.,.", ",-,-,.,", ".,!,!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"}), {3, 2}},
  };
  // clang-format on
  for (const SplitCase& c : cases) {
    GameState s;
    s.trialBoard = c.trial;
    s.regionBoard = c.trial;
    s.edgeNo = 0;
    s.captureCount = 0;
    SimulateCaptures(s);
    // A split cell is set when two boxes are labelled, so this confirms that the case really has
    // two.
    EXPECT_EQ(s.k, 2) << c.what;
    EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), c.split) << c.what;
  }
}

// The next label is one above the highest on the board: labels 3 and 1 give 4, and the gap at 2 is
// not filled. The label is worked out even if no box is there to receive it.
TEST(SimulateCaptures, TakingNothingLeavesTheNextLabelFreeAndTheSplitCellAlone) {
  GameState s;
  s.trialBoard = test::EmptyBoard();
  s.regionBoard = Grid({",.,.,.,", ".3.,.,.", ",.,.,.,", ".,.1.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.edgeNo = 0;
  s.captureCount = 0;
  // These four start non-zero to tell apart what is reset and what is kept: the taken cells go
  // back to 0, the split cell stays at (5, 4).
  s.splitRow = 5;
  s.splitCol = 4;
  s.firstTakenRow = 2;
  s.lastTakenCol = 6;
  SimulateCaptures(s);
  EXPECT_EQ(s.trialBoard, test::EmptyBoard());
  EXPECT_EQ(s.captureCount, 0);
  EXPECT_EQ(s.regionLabel, 4);
  EXPECT_EQ(s.k, 0);
  EXPECT_EQ(s.firstTakenRow, 0);
  EXPECT_EQ(s.lastTakenCol, 0);
  EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), (CellPos{5, 4}));
}

// The fields that labelling would write get distinct values first, so a single write to one of
// them shows up.
TEST(SimulateCaptures, OtherEdgeNumbersLeaveTheRegionsAndCountersAlone) {
  GameState s;
  s.trialBoard = Grid({",-,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.regionBoard = test::EmptyBoard();
  s.edgeNo = 7;
  s.regionLabel = 3;
  s.k = 9;
  s.firstTakenRow = 4;
  s.firstTakenCol = 4;
  s.lastTakenRow = 6;
  s.lastTakenCol = 2;
  s.splitRow = 5;
  s.splitCol = 3;
  s.tally = 11;
  s.lineNo = 2;
  s.segNo = 3;
  // The whole state is compared with this copy, in which just the fields a simulation may change
  // are updated. A write to any other field fails the test.
  GameState expected = s;
  SimulateCaptures(s);
  EXPECT_EQ(s.captureCount, 2);
  expected.trialBoard = s.trialBoard;
  expected.captureCount = 2;
  // found and the four sides are taken over from the result, so this test does not check them.
  expected.found = s.found;
  expected.gridRow = 6;
  expected.gridCol = 6;
  expected.sideLeft = s.sideLeft;
  expected.sideRight = s.sideRight;
  expected.sideTop = s.sideTop;
  expected.sideBottom = s.sideBottom;
  EXPECT_EQ(s, expected);
}

}  // namespace
}  // namespace vexa
