// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "support/board_picture.h"
#include "turn/give_away_search.h"

namespace vexa {
namespace {

using test::Grid;
using test::Sizes;

// Boxes (2, 2) and (2, 4) form a corridor open at (3, 2), (2, 3) and (2, 5).
const BoardGrid kTwoBoxCorridor = Grid({",-,-,.,", "!,.,.,.", ",.,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});

TEST(GiveAwaySearch, KeepsTheLastOfTheCheapestTrialsAndNotesTheAlternativeEdge) {
  GameState s;
  s.board = kTwoBoxCorridor;
  s.bestRegionSizes(5) = 9;
  GiveAwaySearch(s);
  // Every trial that hands over anything hands over the same two boxes; the last one kept is
  // (2, 3) in the fourth pass. Only (3, 2) lies off both the split cell's row and column.
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{2, 3}));
  EXPECT_EQ(s.bestCapture, 2);
  EXPECT_EQ(s.bestRegionCount, 1);
  EXPECT_EQ(s.bestRegionSizes, Sizes({2})) << "all ten slots are replaced";
  EXPECT_EQ((CellPos{s.altMoveRow, s.altMoveCol}), (CellPos{3, 2}));
  EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), (CellPos{2, 3}));
  // The last trial cell, (2, 1), is drawn: it is passed over after its copy.
  EXPECT_EQ(s.trialBoard, kTwoBoxCorridor);
  EXPECT_EQ(s.k, 7);
  EXPECT_EQ(s.lineNo, 4);
  EXPECT_EQ(s.segNo, 3);
  EXPECT_EQ(s.board, kTwoBoxCorridor);
}

TEST(GiveAwaySearch, TiesGoToTheLaterTrialOnceItsPassHasFoundAsManyRegions) {
  // Every free edge hands a whole row of three boxes over. Pass 3 keeps (2, 1), (4, 1), (6, 1)
  // as its regions grow and then every later trial; pass 4's first trials see fewer regions
  // than kept, its later ones as many, down to its last trial, (2, 1).
  GameState s;
  s.board = Grid({",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,"});
  GiveAwaySearch(s);
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{2, 1}));
  EXPECT_EQ(s.bestCapture, 3);
  EXPECT_EQ(s.bestRegionCount, 3);
  EXPECT_EQ(s.bestRegionSizes, Sizes({3, 3, 3}));
  EXPECT_EQ((CellPos{s.altMoveRow, s.altMoveCol}), (CellPos{0, 0}));
}

TEST(GiveAwaySearch, ATrialThatHandsOverNothingIsNeverKept) {
  GameState s;
  s.board = Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  s.bestRegionSizes = Sizes({5, 2});
  s.splitRow = 4;
  s.splitCol = 3;
  GiveAwaySearch(s);
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{0, 0}));
  EXPECT_EQ(s.bestCapture, 99);
  EXPECT_EQ(s.bestRegionCount, 0);
  EXPECT_EQ(s.bestRegionSizes, Sizes({5, 2})) << "an earlier turn's sizes stay";
  EXPECT_EQ((CellPos{s.splitRow, s.splitCol}), (CellPos{0, 0}));
}

TEST(GiveAwaySearch, ACheaperTrialReplacesADearerOne) {
  // The left column is a corridor of three boxes; the box (2, 6) alone has two sides drawn.
  // The horizontal passes keep a three-box trial; the third pass keeps (2, 5), then (2, 7),
  // each handing over the one box; the fourth pass ends on (2, 5).
  GameState s;
  s.board = Grid({",.,.,-,", "!,!,.,.", ",.,.,-,", "!,!,.,.", ",.,.,.,", "!,!,.,.", ",.,.,.,"});
  GiveAwaySearch(s);
  EXPECT_EQ(s.bestCapture, 1);
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{2, 5}));
  EXPECT_EQ(s.bestRegionCount, 1);
  EXPECT_EQ(s.bestRegionSizes, Sizes({1}));
}

TEST(GiveAwaySearch, TheSecondPassWalksTheHorizontalEdgesBackwards) {
  // The cheapest trials hand over one box. Pass 1 ends on (5, 6) with four regions. Pass 2,
  // over rows 7, 5, 3, 1 and in each row columns 6, 4, 2, counts its fourth region first at
  // (3, 2) and keeps it; neither vertical pass keeps a trial. A second pass over other cells
  // or in another order keeps (5, 2), (3, 6) or nothing new.
  GameState s;
  s.board = Grid({",-,.,.,", "!,.,.,.", ",.,.,.,", ".,!,!,!", ",.,.,.,", ".,!,.,!", ",-,.,.,"});
  GiveAwaySearch(s);
  EXPECT_EQ((CellPos{s.bestRow, s.bestCol}), (CellPos{3, 2}));
  EXPECT_EQ(s.bestCapture, 1);
  EXPECT_EQ(s.bestRegionCount, 4);
}

}  // namespace
}  // namespace vexa
