// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/border_probe.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/cells.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;
using test::Picture;

// The grid is taken by value, so the case's own board stays as it was and the marked copy serves
// as the expected picture.
BoardGrid WithMarks(BoardGrid grid, const std::vector<CellPos>& cells, std::string_view mark) {
  for (const CellPos& cell : cells) SetCell(grid, cell.row, cell.col, mark);
  return grid;
}

// Values a procedure must overwrite or, where it says so, leave alone.
void FillProbeCellsWithSentinels(GameState& s) {
  // 99 lies outside the 7 by 7 board and above the counts expected here, so a value left over
  // cannot pass for a result.
  s.k = 99;
  s.tally = 99;
  s.freeSideRow = 99;
  s.freeSideCol = 99;
  s.chainMoveRow = 99;
  s.chainMoveCol = 99;
  s.gridRow = 99;
  s.gridCol = 99;
}

// In these cases k ends at 0 without a three-sided box, at 1 after a miss and at 2 on a hit. A
// miss leaves tally at twice the number of unmarked three-sided boxes, or 1 if there are none; a
// hit on the nth comparison leaves 2n - 1. In the sixth case (2, 2) has (2, 1) free and differs
// from (4, 4), which then agrees with (4, 6) on (4, 5): the second comparison, so tally is 3.
TEST(TestProbePosition, ComparesEachThreeSidedBoxWithTheNextOneInScanOrder) {
  struct Case {
    const char* what;
    BoardGrid trial;
    bool hit;
    int k;
    int tally;
    // The free side of the box remembered last, or (0, 0) when there was none.
    CellPos side;  // freeSideRow, freeSideCol and chainMoveRow, chainMoveCol alike
    // On a hit this is the second box of the pair, where the scan stopped; after a miss it is (6,
    // 6), the last box in scan order.
    CellPos box;   // gridRow, gridCol
    // The second box of a pair is not marked. After a miss (6, 6) is marked even though it has
    // fewer than three sides, unless the board had no three-sided box to begin with.
    std::vector<CellPos> marked;
  };
  // clang-format off
  const Case cases[] = {
      {"no three-sided box: one pass and everything cleared", EmptyBoard(),
       false, 0, 1, {0, 0}, {6, 6}, {}},
      {"one three-sided box: remembered, and the last pass also marks (6, 6)",
       Grid({",-,.,.,",
             "!,!,.,.",   // box (2, 2): only its bottom free
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       false, 1, 2, {3, 2}, {6, 6}, {{2, 2}, {6, 6}}},
      {"neighbours whose one free side is the edge between them: a hit",
       Grid({",-,-,.,",
             "!,.,!,.",   // boxes (2, 2) and (2, 4) share the free edge (2, 3)
             ",-,-,.,",
             ".,.,.,.",
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       true, 2, 1, {2, 3}, {2, 4}, {{2, 2}}},
      {"two three-sided boxes with different free sides: the second is remembered",
       Grid({",-,.,.,",
             "!,!,.,.",   // (2, 2): bottom free
             ",.,.,-,",
             ".,.,!,!",   // (4, 6): bottom free
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       false, 1, 4, {5, 6}, {6, 6}, {{2, 2}, {4, 6}, {6, 6}}},
      {"A and C share a free side but B comes between them: no hit",
       Grid({",-,.,.,",
             "!,!,!,.",   // A (2, 2): bottom free; B (2, 4): top free
             ",.,-,.,",
             "!,!,.,.",   // C (4, 2): top free, the same edge as A's
             ",-,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       false, 1, 6, {3, 2}, {6, 6}, {{2, 2}, {2, 4}, {4, 2}, {6, 6}}},
      {"a first box that differs, then a pair: a hit on the second comparison",
       Grid({",-,.,.,",
             ".,!,.,.",   // (2, 2): left free
             ",-,-,-,",
             ".,!,.,!",   // (4, 4) and (4, 6) share the free edge (4, 5)
             ",.,-,-,",
             ".,.,.,.",
             ",.,.,.,"}),
       true, 2, 3, {4, 5}, {4, 6}, {{2, 2}, {4, 4}}},
      {"a box already marked \"+\" is passed over",
       Grid({",-,-,.,",
             "!+.,!,.",
             ",-,-,.,",
             ".,.,.,.",
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       false, 1, 2, {2, 3}, {6, 6}, {{2, 4}, {6, 6}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.trialBoard = c.trial;
    // TestProbePosition does not clear probeResult, so it has to start at 0 for the check below to
    // mean anything.
    s.probeResult = 0;
    FillProbeCellsWithSentinels(s);
    TestProbePosition(s);
    EXPECT_EQ(s.probeResult, c.hit ? 1 : 0);
    // found speaks for this call alone, while probeResult can carry a hit from an earlier one.
    EXPECT_EQ(s.found, c.hit);
    EXPECT_EQ(s.k, c.k);
    EXPECT_EQ(s.tally, c.tally);
    EXPECT_EQ((CellPos{s.freeSideRow, s.freeSideCol}), c.side);
    EXPECT_EQ((CellPos{s.chainMoveRow, s.chainMoveCol}), c.side);
    EXPECT_EQ((CellPos{s.gridRow, s.gridCol}), c.box);
    // The expected picture is built from the input board, so a change to any other cell fails as
    // well.
    EXPECT_EQ(Picture(s.trialBoard), Picture(WithMarks(c.trial, c.marked, kCompared)));
  }
}

// An empty board cannot give a hit, so the 1 must come from before the call. A caller that wants a
// fresh answer sets probeResult to 0 first.
TEST(TestProbePosition, KeepsAnEarlierHitInProbeResult) {
  GameState s;
  s.trialBoard = EmptyBoard();
  s.probeResult = 1;
  TestProbePosition(s);
  EXPECT_EQ(s.probeResult, 1);
  EXPECT_FALSE(s.found);
}

// Each case gives the board and the trial copy as the last tried edge left it. In the second case
// drawing (4, 7) leaves (4, 6) with just (5, 6) free, the same edge that (6, 6) lacks. The
// expected copy shows no other new edge and a single mark, so nothing from earlier trials is
// carried over.
TEST(ProbeBorderEdges, StopsAtTheFirstBorderEdgeThatMakesAPairOrReportsAMiss) {
  struct Case {
    const char* what;
    BoardGrid board;
    BoardGrid trialAfter;
    bool hit;
    int lineNo;
    int segNo;
    int k;
    int tally;
    CellPos side;  // freeSideRow, freeSideCol and chainMoveRow, chainMoveCol alike
    CellPos box;   // gridRow, gridCol
  };
  // clang-format off
  const Case cases[] = {
      {"the first trial, edge (1, 2), completes the pair's third sides",
       Grid({",.,-,.,",
             "!,.,!,.",
             ",-,-,.,",
             ".,.,.,.",
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       Grid({",-,-,.,",
             "!+.,!,.",
             ",-,-,.,",
             ".,.,.,.",
             ",.,.,.,",
             ".,.,.,.",
             ",.,.,.,"}),
       true, 1, 1, 2, 1, {2, 3}, {2, 4}},
      {"a hit on the vertical edge (4, 7); each trial starts from board afresh",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",.,.,-,",
             ".,.,!,.",   // (4, 6): right and bottom free
             ",.,.,.,",
             ".,.,!,!",   // (6, 6): only its top (5, 6) free
             ",.,.,-,"}),
       Grid({",.,.,.,",
             ".,.,.,.",
             ",.,.,-,",
             ".,.,!+!",
             ",.,.,.,",
             ".,.,!,!",
             ",.,.,-,"}),
       true, 4, 2, 2, 1, {5, 6}, {6, 6}},
      {"only the inner edge (3, 4) would make a pair: a miss, (6, 7) the last trial",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",.,.,-,",
             ".,!,.,!",   // (4, 6): only (4, 5) free; (4, 4): top and right free
             ",.,-,-,",
             ".,.,.,.",
             ",.,.,.,"}),
       Grid({",.,.,.,",
             ".,.,.,.",
             ",.,.,-,",
             ".,!,.+!",
             ",.,-,-,",
             ".,.,.+!",
             ",.,.,.,"}),
       false, 4, 3, 1, 2, {4, 5}, {6, 6}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.board = c.board;
    s.probeResult = 0;
    ProbeBorderEdges(s);
    // ProbeBorderEdges reports its result in the same fields as TestProbePosition, and after a hit
    // they still describe the pair.
    EXPECT_EQ(s.probeResult, c.hit ? 1 : 0);
    EXPECT_EQ(s.found, c.hit);
    EXPECT_EQ(s.lineNo, c.lineNo);
    EXPECT_EQ(s.segNo, c.segNo);
    EXPECT_EQ(s.k, c.k);
    EXPECT_EQ(s.tally, c.tally);
    EXPECT_EQ((CellPos{s.freeSideRow, s.freeSideCol}), c.side);
    EXPECT_EQ((CellPos{s.chainMoveRow, s.chainMoveCol}), c.side);
    EXPECT_EQ((CellPos{s.gridRow, s.gridCol}), c.box);
    EXPECT_EQ(Picture(s.trialBoard), Picture(c.trialAfter));
    // Trial edges and marks go into trialBoard; the real board must come out unchanged.
    EXPECT_EQ(s.board, c.board);
  }
}

// This is the board of the miss case above with (3, 4) drawn by hand. It shows that the pair
// exists and was missed because its edge is not on the border, and not because the boxes were
// wrong. TestProbePosition is called directly, since ProbeBorderEdges would not try that edge.
TEST(ProbeBorderEdges, InTheMissCaseTheInnerEdgeAloneWouldMakeThePair) {
  GameState s;
  // clang-format off
  s.trialBoard = Grid({",.,.,.,",
                       ".,.,.,.",
                       ",.,-,-,",   // (3, 4) drawn: (4, 4) now has only (4, 5) free
                       ".,!,.,!",
                       ",.,-,-,",
                       ".,.,.,.",
                       ",.,.,.,"});
  // clang-format on
  s.probeResult = 0;
  TestProbePosition(s);
  EXPECT_EQ(s.probeResult, 1);
  // The edge that both boxes lack is reported as the chain move.
  EXPECT_EQ((CellPos{s.chainMoveRow, s.chainMoveCol}), (CellPos{4, 5}));
}

TEST(ProbeBorderEdges, WithEveryBorderEdgeDrawnTriesNothing) {
  GameState s;
  // clang-format off
  s.board = Grid({",-,-,-,",
                  "!,.,.,!",
                  ",.,.,.,",
                  "!,.,.,!",
                  ",.,.,.,",
                  "!,.,.,!",
                  ",-,-,-,"});
  // clang-format on
  s.probeResult = 0;
  FillProbeCellsWithSentinels(s);
  // No box here has three sides, so a stray call of TestProbePosition would turn found to false
  // and be noticed.
  s.found = true;
  ProbeBorderEdges(s);
  EXPECT_EQ(s.probeResult, 0);
  // The board is copied for a border edge even if that edge turns out to be drawn already, so
  // trialBoard ends equal to board.
  EXPECT_EQ(s.trialBoard, s.board);
  EXPECT_EQ(s.k, 7);  // the copy made for the last border edge
  EXPECT_EQ(s.lineNo, 4);
  EXPECT_EQ(s.segNo, 3);
  // The fields that TestProbePosition writes still hold their sentinels, which shows that it was
  // not called.
  EXPECT_EQ(s.tally, 99);
  EXPECT_EQ(s.freeSideRow, 99);
  EXPECT_EQ(s.chainMoveCol, 99);
  EXPECT_EQ(s.gridRow, 99);
  EXPECT_TRUE(s.found);
}

}  // namespace
}  // namespace vexa
