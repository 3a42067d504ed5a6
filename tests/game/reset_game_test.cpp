// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "game/reset_game.h"
#include "support/board_picture.h"
#include "support/fixed_draws.h"

namespace vexa {
namespace {

// Checks what ResetGame sets for a new game and what it leaves alone. The first test starts from a
// default state, the second from a state in mid-game, where every field not named in the expected
// changes must survive. FixedDraws stands in for the random generator and counts how often it is
// seeded.
TEST(ResetGame, StartsFromTheEmptyBoardWithItsStartValuesAndReseeds) {
  GameState s;
  test::FixedDraws random;
  ResetGame(s, random);
  EXPECT_EQ(s.board, test::EmptyBoard());
  EXPECT_FALSE(s.found);
  EXPECT_EQ(s.mover, 1);
  EXPECT_EQ(s.bestRegionSizes, RegionSizes{});
  EXPECT_EQ(s.k, 10);
  EXPECT_EQ(s.safeMovesGone, 0);
  EXPECT_EQ(s.captureCount, 0);
  EXPECT_EQ(s.patternRow, 0);
  EXPECT_EQ(s.patternCol, 0);
  EXPECT_EQ(random.seeds, 1);
  EXPECT_EQ(JoinedRows(s.trialBoard), "//////") << "scratch grids stay unwritten";
}

TEST(ResetGame, InTheMiddleOfAGameClearsOnlyWhatANewGameOwns) {
  GameState s;
  s.board = test::Grid({",-,-,.,", "!#!.,.!", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"});
  s.trialBoard = s.board;
  s.regionBoard = s.board;
  s.regionSizes(1) = 4;
  s.regionSizes(2) = 1;
  s.bestRegionSizes(1) = 3;
  // A value in entry 10 as well as entry 1 catches a clearing loop that stops early.
  s.bestRegionSizes(10) = 7;
  s.found = true;
  s.mover = 0;
  s.safeMovesGone = 1;
  s.captureCount = 3;
  s.patternRow = 6;
  s.patternCol = 3;
  s.tally = 17;
  s.gridRow = 4;
  s.gridCol = 2;
  s.lineNo = 2;
  s.computerBoxes = 2;
  s.claimedBoxes = 1;
  s.sideLeft = "!";
  s.allowSacrifice = -1;

  // Copying the dirty state first makes the final comparison cover the untouched fields too, such
  // as tally, regionSizes and the scratch grids.
  GameState expected = s;
  expected.board = test::EmptyBoard();
  expected.bestRegionSizes = RegionSizes{};
  expected.k = 10;
  expected.found = false;
  expected.mover = 1;
  expected.safeMovesGone = 0;
  expected.captureCount = 0;
  expected.patternRow = 0;
  expected.patternCol = 0;

  test::FixedDraws random;
  ResetGame(s, random);
  EXPECT_EQ(s, expected);
}

}  // namespace
}  // namespace vexa
