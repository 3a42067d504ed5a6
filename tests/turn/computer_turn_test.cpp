// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <vector>

#include "analysis/simulate_captures.h"
#include "game/cells.h"
#include "support/board_picture.h"
#include "support/fixed_draws.h"
#include "turn/computer_turn.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::FixedDraws;
using test::Grid;

// The human has just drawn (2, 1): the top row is a corridor of three boxes on offer.
const BoardGrid kTopRowOffered = Grid({",-,-,-,", "!,.,.,!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});

GameState HumanMoved(const BoardGrid& board) {
  GameState s;
  s.board = board;
  s.mover = 1;
  return s;
}

int DrawnEdges(const BoardGrid& grid) {
  int drawn = 0;
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) drawn += IsEdgeCell(row, col) && CellAt(grid, row, col) != kFree;
  }
  return drawn;
}

TEST(ComputerTurn, AHumanClaimEndsTheTurnBeforeTheComputerMoves) {
  struct Case {
    const char* what;
    BoardGrid before;
    BoardGrid after;
  };
  // clang-format off
  const Case cases[] = {
      {"the human completes the top-left box and moves again",
       Grid({",-,.,.,", "!,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})},
      {"the human completes the last box: the game is over",
       Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!,!", ",-,-,-,"}),
       Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!#!", ",-,-,-,"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameState s = HumanMoved(c.before);
    s.bestCapture = 42;
    FixedDraws none;
    ComputerTurn(s, none);
    EXPECT_EQ(s.board, c.after) << c.what << "\n" << test::Picture(s.board);
    EXPECT_TRUE(s.found) << c.what;
    EXPECT_EQ(s.bestCapture, 42) << c.what << ": the gate did not run";
  }
}

TEST(ComputerTurn, TakesTheOfferedBoxesThenPlaysOneRandomSafeEdge) {
  GameState s = HumanMoved(kTopRowOffered);
  // 0 is drawn again, edge 1 is already drawn, edge 7 (5, 2) is free and safe.
  FixedDraws draws{0.0, 0.05, 0.3};
  ComputerTurn(s, draws);

  // Three boxes on offer: the border probe misses; the side (2, 3) taken for the first box
  // makes the next two share their free side (2, 5), so the second probe hits on (7, 2) and
  // (2, 3) is taken back. Stage 3 then takes all three, the third one complete when reached.
  const BoardGrid after = Grid({",-,-,-,", "!@!@!@!", ",-,-,-,", ".,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,"});
  GameState expected = HumanMoved(after);
  expected.trialBoard = after;
  expected.regionBoard = Grid({",-,-,-,", "!1.1.1!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  expected.found = true;
  expected.unownedBoxFound = true;
  expected.allowSacrifice = 0;
  expected.probeResult = 1;
  expected.offeredBoxes = 3;
  expected.computerBoxes = 3;
  expected.captureCount = 0;
  expected.bestCapture = 55;
  expected.regionLabel = 2;
  expected.k = 7;
  expected.tally = 7;
  expected.gridRow = 6;
  expected.gridCol = 6;
  expected.lineNo = 3;
  expected.segNo = 1;
  expected.edgeNo = 7;
  expected.freeSideRow = 2;
  expected.freeSideCol = 5;
  expected.chainMoveRow = 2;
  expected.chainMoveCol = 5;
  expected.takenRow = 2;
  expected.takenCol = 3;
  expected.centreChar = ",";
  expected.sideLeft = ".";
  expected.sideRight = ".";
  expected.sideTop = ".";
  expected.sideBottom = ".";
  EXPECT_EQ(s, expected) << test::Picture(s.board);
  EXPECT_EQ(draws.Left(), 0u);
}

TEST(ComputerTurn, TakingTheLastBoxesEndsTheTurnWithoutAFurtherEdge) {
  GameState s = HumanMoved(Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!,.", ",-,-,-,"}));
  s.bestCapture = 42;
  s.computerBoxes = 0;
  FixedDraws none;
  ComputerTurn(s, none);
  EXPECT_EQ(s.board, Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!@!", ",-,-,-,"}));
  EXPECT_EQ(s.computerBoxes, 5);
  EXPECT_EQ(s.captureCount, 0);
  EXPECT_EQ(s.bestCapture, 42) << "the gate did not run";
}

TEST(ComputerTurn, InTheSafePhaseAddsExactlyOneEdgeThatGivesNothingAway) {
  const BoardGrid start = Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,!,.", ",.,.,.,"});
  for (double draw = 0.04; draw < 1; draw += 0.04) {
    GameState s = HumanMoved(start);
    FixedDraws draws{draw, 0.5, 0.9, 0.6, 0.7, 0.8, 0.95};  // later draws only if the first is refused
    ComputerTurn(s, draws);
    EXPECT_EQ(DrawnEdges(s.board), DrawnEdges(start) + 1) << "draw " << draw;
    GameState check;
    check.trialBoard = s.board;
    check.edgeNo = 1;
    SimulateCaptures(check);
    EXPECT_EQ(check.captureCount, 0) << "draw " << draw << "\n" << test::Picture(s.board);
    EXPECT_EQ(s.safeMovesGone, 0);
  }
}

TEST(ComputerTurn, WithoutASafeEdgeTheSafePhaseEndsAndTheSearchedEdgeIsGivenAway) {
  // Every box has its top and bottom drawn: each free edge hands a whole row over. Every trial
  // ties on three boxes; the last one kept is the last trial of the fourth pass, (2, 1).
  const BoardGrid noSafeEdge = Grid({",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,"});
  GameState s = HumanMoved(noSafeEdge);
  FixedDraws none;
  ComputerTurn(s, none);
  EXPECT_EQ(s.board, Grid({",-,-,-,", "!,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,"}));
  EXPECT_EQ(s.safeMovesGone, 1);
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{2, 1}));
  EXPECT_EQ(s.bestCapture, 3);
  EXPECT_EQ(s.bestRegionCount, 3);
  EXPECT_EQ(s.bestRegionSizes(1), 3);
  EXPECT_EQ(s.bestRegionSizes(3), 3);
  EXPECT_EQ(s.bestRegionSizes(4), 0);
}

TEST(ComputerTurn, OnceTheSafePhaseHasEndedItStaysEndedEvenWithSafeEdges) {
  GameState s = HumanMoved(Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
  s.safeMovesGone = 1;
  s.bestRow = 3;
  s.bestCol = 4;
  s.altMoveRow = 5;
  s.altMoveCol = 2;
  s.bestRegionSizes(1) = 4;  // kept by an earlier turn's search
  const BoardGrid before = s.board;
  FixedDraws none;
  ComputerTurn(s, none);
  EXPECT_EQ(s.board, before) << "every trial hands over nothing: no edge is kept, none played";
  EXPECT_EQ(s.safeMovesGone, 1);
  EXPECT_EQ(s.bestCapture, 99);
  EXPECT_EQ(s.bestRow, 0);
  EXPECT_EQ(s.bestCol, 0);
  EXPECT_EQ(s.altMoveRow, 0);
  EXPECT_EQ(s.altMoveCol, 0);
  EXPECT_EQ(s.bestRegionSizes(1), 4);
}

TEST(TakeTheBoxes, CountsTheComputersBoxesAndFlagsAnUnclaimedOne) {
  struct Case {
    const char* what;
    BoardGrid board;
    int computerBoxes;
    bool over;
    std::int16_t allowSacrifice;
  };
  // clang-format off
  const Case cases[] = {
      {"earlier boxes count as well", Grid({",-,-,.,", "!@!@.,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       2, false, -1},
      {"a complete unowned box clears the sacrifice switch",
       Grid({",-,.,.,", "!,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), 1, false, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameState s = HumanMoved(c.board);
    s.allowSacrifice = -1;
    EXPECT_EQ(TakeTheBoxes(s), c.over) << c.what;
    EXPECT_EQ(s.computerBoxes, c.computerBoxes) << c.what;
    EXPECT_EQ(s.captureCount, 1) << c.what;
    EXPECT_EQ(s.allowSacrifice, c.allowSacrifice) << c.what;
    EXPECT_EQ(s.gridRow, 6) << c.what;
  }
}

}  // namespace
}  // namespace vexa
