// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/board_picture.h"
#include "support/recorded_ops.h"
#include "ui/draw_board.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;
using Lines = std::vector<std::string>;

// Builds a new list from copies of its parts, so a caller can pass a list in and assign the result
// back to it.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// clang-format off
const Lines kBannerAndLattice = {
    "point 2 2", "fontsize 11", "text \" \"", "fontsize 16", "text \" Vexa\"", "newline", "newline",
    "box 320 695 4200 705 #000000", "box 320 1895 4200 1905 #000000",
    "box 320 3095 4200 3105 #000000", "box 320 4295 4200 4305 #000000",
    "box 315 700 325 4300 #000000", "box 1605 700 1615 4300 #000000",
    "box 2895 700 2905 4300 #000000", "box 4185 700 4195 4300 #000000",
};
// clang-format on

// The operations that print one mark in box row r, box column c.
Lines Mark(int r, int c, const char* letter) {
  // Text has no coordinates of its own here: each mark starts again from the same point, moves
  // down by newlines and right by spaces. The 32-point line sets the top offset, and each 53-point
  // newline moves one box row down.
  Lines lines = {"point 2 2", "fontsize 32", "text \" \"", "newline", "fontsize 53"};
  for (int i = 1; i < r; ++i) lines.push_back("newline");
  lines.push_back("fontsize 54");
  // Column 1 needs one space, column 2 three and column 3 five, because each further box is two
  // spaces wide.
  for (int i = 0; i < 2 * c - 1; ++i) lines.push_back("text \" \"");
  lines.push_back(std::string("text \"") + letter + "\"");
  lines.push_back("newline");
  return lines;
}

// The state is taken by reference because drawing leaves its counters in it, and several tests
// check them afterwards.
Lines Drawn(GameState& s) {
  test::RecordedOps ops;
  DrawBoard(s, ops.window);
  return ops.Take();
}

TEST(DrawBoard, TheEmptyBoardShowsTheBannerAndTheLatticeOnly) {
  GameState s;
  s.board = EmptyBoard();
  EXPECT_EQ(Drawn(s), kBannerAndLattice);
  EXPECT_EQ(s.claimedBoxes, 0);
  EXPECT_EQ(s.tally, 3);
  EXPECT_EQ(s.gridCol, 3);
  // The last cell read is the centre of box (6, 6), which is unclaimed here; on the full board
  // below the same cell leaves "@".
  EXPECT_EQ(s.cellChar, ",");
}

TEST(DrawBoard, DrawsHorizontalBarsRowByRowThenVerticalBarsColumnByColumn) {
  GameState s;
  s.board = Grid({",.,.,-,", "!,.,.,.", ",-,.,.,", ".,.,.,!", ",.,.,.,", ".,!,.,.", ",.,.,.,"});
  // Column order matters for the last two bars: (6, 3) comes before (4, 7) although it lies
  // further down. A row-by-row walk would swap them.
  EXPECT_EQ(Drawn(s), Concat({kBannerAndLattice,
                              {
                                  "box 3000 600 4080 800 #000000",    // (1, 6)
                                  "box 420 1800 1500 2000 #000000",   // (3, 2)
                                  "box 210 800 420 1800 #000000",     // (2, 1)
                                  "box 1500 3200 1710 4200 #000000",  // (6, 3)
                                  "box 4080 2000 4290 3000 #000000",  // (4, 7)
                              }}));
}

TEST(DrawBoard, PrintsEachMarkFromTheTopLeftWithLinesAndSpaces) {
  GameState s;
  // "#" is printed as X and "@" as O.
  s.board = Grid({",.,.,.,", ".#.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.@.", ",.,.,.,"});
  // Box (1, 1): no 53-point line, one 54-point space; box (3, 3): two lines, five spaces.
  EXPECT_EQ(Drawn(s), Concat({kBannerAndLattice, Mark(1, 1, "X"), Mark(3, 3, "O")}));
  EXPECT_EQ(s.claimedBoxes, 2);
}

TEST(DrawBoard, EightClaimedBoxesShowEightMarksSilently) {
  GameState s;
  // Only box (6, 6) is open. Eight claimed boxes must not start the ending, which needs all nine.
  s.board = Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!,.", ",-,-,-,"});
  const Lines lines = Drawn(s);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "beep"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "text \"X\"") + std::count(lines.begin(), lines.end(), "text \"O\""),
            8);
  EXPECT_EQ(s.claimedBoxes, 8);
}

TEST(DrawBoard, AFullBoardBeepsTenTimesWithBlueMarksThenEndsInBlack) {
  GameState s;
  s.board = Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!@!", ",-,-,-,"});
  test::RecordedOps ops;
  DrawBoard(s, ops.window);
  const Lines lines = ops.Take();

  Lines marks;
  // The letters follow the board above row by row, so each mark can be checked against its own
  // cell.
  const char* letters[3][3] = {{"X", "O", "X"}, {"O", "X", "O"}, {"X", "O", "O"}};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) marks = Concat({marks, Mark(r, c, letters[r - 1][c - 1])});
  }
  Lines bars;
  // clang-format off
  for (const char* bar : {"box 420 600 1500 800", "box 1710 600 2790 800", "box 3000 600 4080 800",
                          "box 420 1800 1500 2000", "box 1710 1800 2790 2000", "box 3000 1800 4080 2000",
                          "box 420 3000 1500 3200", "box 1710 3000 2790 3200", "box 3000 3000 4080 3200",
                          "box 420 4200 1500 4400", "box 1710 4200 2790 4400", "box 3000 4200 4080 4400",
                          "box 210 800 420 1800", "box 210 2000 420 3000", "box 210 3200 420 4200",
                          "box 1500 800 1710 1800", "box 1500 2000 1710 3000", "box 1500 3200 1710 4200",
                          "box 2790 800 3000 1800", "box 2790 2000 3000 3000", "box 2790 3200 3000 4200",
                          "box 4080 800 4290 1800", "box 4080 2000 4290 3000", "box 4080 3200 4290 4200"}) {
    // clang-format on
    bars.push_back(std::string(bar) + " #000000");
  }
  // Bars carry their own colour, so the switch to blue affects only the marks printed after it.
  // The first set of nine is still black.
  Lines expected = Concat({kBannerAndLattice, bars, marks, {"forecolor #0000FF"}});
  // Each beep is followed by a full set of marks, so the order of sound and printing is checked as
  // well as the number.
  for (int beep = 0; beep < 10; ++beep) expected = Concat({expected, {"beep"}, marks});
  // Black is restored before one more set, which leaves the marks black on the finished board.
  expected = Concat({expected, {"forecolor #000000"}, marks});
  EXPECT_EQ(lines, expected);
  // The counter goes up with each mark printed and is not reset between sets: one set, ten with
  // beeps and a last black one make 12 x 9 = 108.
  EXPECT_EQ(s.claimedBoxes, 108);
  EXPECT_EQ(s.tally, 3);
  EXPECT_EQ(s.gridCol, 3);
  EXPECT_EQ(s.cellChar, "@");
}

}  // namespace
}  // namespace vexa
