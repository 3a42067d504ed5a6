// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "analysis/trial_edges.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;

TEST(TryEdge, DrawsAFreeSafeEdgeOnTheEmptyBoard) {
  struct Case {
    int edge;
    CellPos cell;
    int line;
    int seg;
  };
  const Case cases[] = {
      {1, {1, 2}, 1, 1}, {12, {7, 6}, 4, 3}, {13, {2, 1}, 1, 1}, {17, {4, 3}, 2, 2}, {24, {6, 7}, 4, 3}};
  for (const Case& c : cases) {
    GameState s;
    s.board = EmptyBoard();
    s.edgeNo = c.edge;
    TryEdge(s);
    BoardGrid expected = EmptyBoard();
    SetCell(expected, c.cell.row, c.cell.col, c.edge <= 12 ? "-" : "!");
    EXPECT_TRUE(s.found) << "edge " << c.edge;
    EXPECT_EQ(s.board, expected) << "edge " << c.edge;
    EXPECT_EQ(s.trialBoard, expected) << "edge " << c.edge;
    EXPECT_EQ(s.tally, c.edge);
    EXPECT_EQ(s.lineNo, c.line);
    EXPECT_EQ(s.segNo, c.seg);
    EXPECT_EQ(s.k, 7);
    EXPECT_EQ(s.captureCount, 0);
    EXPECT_EQ(s.gridRow, 6);
    EXPECT_EQ(s.edgeNo, c.edge);
  }
}

TEST(TryEdge, RefusesADrawnEdgeWithoutTouchingTheTrial) {
  GameState s;
  s.board = Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  // The % at (2, 2) and the counter values set below would be lost if a refused edge still copied
  // the board or ran the simulation.
  s.trialBoard = Grid({",.,.,.,", ".%.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.captureCount = 4;
  s.k = 3;
  s.gridRow = 2;
  s.edgeNo = 1;
  GameState expected = s;
  TryEdge(s);
  expected.tally = 1;
  expected.lineNo = 1;
  expected.segNo = 1;
  EXPECT_EQ(s, expected);
}

TEST(TryEdge, NumbersThatNameNoEdgeMatchNothing) {
  for (const int edge : {0, 25, -3}) {
    GameState s;
    s.board = EmptyBoard();
    s.edgeNo = edge;
    TryEdge(s);
    EXPECT_FALSE(s.found) << edge;
    EXPECT_EQ(s.board, EmptyBoard()) << edge;
    // With no number to match, the walk runs to its end and leaves the position of edge 24 behind.
    EXPECT_EQ(s.tally, 24) << edge;
    EXPECT_EQ(s.lineNo, 4) << edge;
    EXPECT_EQ(s.segNo, 3) << edge;
  }
}

TEST(TryEdge, RefusesAnEdgeThatGivesABoxAwayAndShowsTheSimulation) {
  const BoardGrid board = Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  {
    // Edge 4, (3, 2), gives the top-left box its third side: the simulation takes it.
    GameState s;
    s.board = Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
    const BoardGrid before = s.board;
    s.edgeNo = 4;
    TryEdge(s);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.board, before);
    EXPECT_EQ(s.captureCount, 1);
    // The simulation closed the box with (2, 3) and marked its centre %, but only on the trial
    // grid.
    EXPECT_EQ(s.trialBoard, Grid({",-,.,.,", "!%!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
  }
  {
    // Edge 16, (2, 3), is the fourth side of the top-left box.
    GameState s;
    s.board = board;
    s.edgeNo = 16;
    TryEdge(s);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.board, board);
    EXPECT_EQ(s.captureCount, 1);
    EXPECT_EQ(CellAt(s.trialBoard, 2, 2), "%");
  }
}

TEST(CheckSafeMoveExists, StopsAtTheFirstSafeEdgeInWalkOrder) {
  GameState s;
  s.board = EmptyBoard();
  // Success writes 55, so a start value of 0 tells a find from no find.
  s.bestCapture = 0;
  CheckSafeMoveExists(s);
  EXPECT_EQ(s.bestCapture, 55);
  EXPECT_EQ(s.lineNo, 1);
  EXPECT_EQ(s.segNo, 1);
  EXPECT_EQ(s.edgeNo, 0);
  EXPECT_EQ(s.board, EmptyBoard());
}

// Each row of boxes has its tops and bottoms drawn, so a free vertical edge is always a third side
// and the whole row of three boxes follows.
TEST(CheckSafeMoveExists, KeepsTheCallersValueWhenEveryFreeEdgeGivesSomethingAway) {
  GameState s;
  s.board = Grid({",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,"});
  s.regionBoard = s.board;
  const BoardGrid before = s.board;
  s.bestCapture = 0;
  CheckSafeMoveExists(s);
  EXPECT_EQ(s.bestCapture, 0);
  EXPECT_EQ(s.board, before);
  EXPECT_EQ(s.lineNo, 4);
  EXPECT_EQ(s.segNo, 3);
  // The last trial, (6, 7), hands over the whole bottom row as the next region.
  EXPECT_EQ(s.captureCount, 3);
}

// The boxes of the top and bottom rows have two sides each, so every free edge on rows 3 and 5
// adds a third. Edge 13 is already drawn; edge 14, (4, 1), borders only a box without sides and is
// the first safe one.
TEST(CheckSafeMoveExists, TriesEveryHorizontalEdgeBeforeTheFirstSafeVerticalOne) {
  GameState s;
  s.board = Grid({",-,-,-,", "!,.,!,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", "!,.,!,.", ",-,-,-,"});
  s.regionBoard = s.board;
  const BoardGrid before = s.board;
  s.bestCapture = 0;
  CheckSafeMoveExists(s);
  EXPECT_EQ(s.bestCapture, 55);
  EXPECT_EQ(s.lineNo, 1) << "vertical edge (4, 1)";
  EXPECT_EQ(s.segNo, 2);
  EXPECT_EQ(s.board, before);
  EXPECT_EQ(CellAt(s.trialBoard, 4, 1), "!");
  // The unsafe horizontal trials labelled what they gave away; the safe one labelled nothing.
  EXPECT_GE(s.regionLabel, 2);
  EXPECT_EQ(s.k, 0);
}

}  // namespace
}  // namespace vexa
