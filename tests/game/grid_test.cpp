// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "game/cells.h"
#include "game/grid.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;

// Pins down the 7 by 7 character grid that the game is played on: which cells are corners, edges
// and box centres, how edge and box numbers turn into cells, and how cells are read and written.
// Rows and columns count from 1; horizontal edges lie on odd rows, vertical ones on even rows.
// Reads outside the grid give an empty string and writes outside it do nothing, which lets callers
// look past a border without a check.
TEST(Grid, EmptyBoardHoldsSixteenCornersTwentyFourFreeEdgesAndNineUnclaimedBoxes) {
  const BoardGrid board = EmptyBoard();
  int corners = 0, freeEdges = 0, boxes = 0;
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      const std::string_view cell = CellAt(board, row, col);
      if (IsEdgeCell(row, col)) {
        freeEdges += cell == kFree;
      } else if (IsBoxCentre(row, col)) {
        // An unclaimed box and a corner both show "," on the empty board, so only the position
        // tells them apart.
        boxes += cell == kUnowned;
      } else {
        corners += cell == kCorner;
      }
    }
  }
  EXPECT_EQ(corners, 16);
  EXPECT_EQ(freeEdges, 24);
  EXPECT_EQ(boxes, 9);
}

TEST(Grid, EdgeWalkNumbersNameTheirCells) {
  struct Case {
    int number;
    CellPos cell;
  };
  // clang-format off
  const Case cases[] = {
      {1, {1, 2}}, {3, {1, 6}}, {4, {3, 2}}, {12, {7, 6}},
      {13, {2, 1}}, {15, {6, 1}}, {16, {2, 3}}, {24, {6, 7}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const int n = c.number <= 12 ? c.number - 1 : c.number - 13;
    const CellPos cell = c.number <= 12 ? HorizontalEdge(n / 3 + 1, n % 3 + 1) : VerticalEdge(n / 3 + 1, n % 3 + 1);
    EXPECT_EQ(cell, c.cell) << "edge " << c.number;
  }
}

TEST(Grid, BoxSidesAreOneCellAwayFromTheCentre) {
  const CellPos topLeft = BoxCentre(1, 1);
  EXPECT_EQ(SideCell(topLeft.row, topLeft.col, Side::Left), (CellPos{2, 1}));
  EXPECT_EQ(SideCell(topLeft.row, topLeft.col, Side::Right), (CellPos{2, 3}));
  EXPECT_EQ(SideCell(topLeft.row, topLeft.col, Side::Top), (CellPos{1, 2}));
  EXPECT_EQ(SideCell(topLeft.row, topLeft.col, Side::Bottom), (CellPos{3, 2}));
  const CellPos bottomRight = BoxCentre(3, 3);
  EXPECT_EQ(SideCell(bottomRight.row, bottomRight.col, Side::Left), (CellPos{6, 5}));
  EXPECT_EQ(SideCell(bottomRight.row, bottomRight.col, Side::Right), (CellPos{6, 7}));
  EXPECT_EQ(SideCell(bottomRight.row, bottomRight.col, Side::Top), (CellPos{5, 6}));
  EXPECT_EQ(SideCell(bottomRight.row, bottomRight.col, Side::Bottom), (CellPos{7, 6}));
}

TEST(Grid, CellAtPastTheGridOrOnAnUnwrittenRowIsEmpty) {
  const BoardGrid board = EmptyBoard();
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(CellAt(board, row, 8), "") << "row " << row;
  EXPECT_EQ(CellAt(board, 0, 0), "");
  EXPECT_EQ(CellAt(board, 8, 1), "");
  EXPECT_EQ(CellAt(BoardGrid{}, 2, 2), "");
  // Seven empty rows joined by six slashes: a default grid has rows of length 0, not rows of
  // blanks.
  EXPECT_EQ(JoinedRows(BoardGrid{}), "//////");
}

TEST(Grid, SetCellChangesOneCharacterAndKeepsTheRowLength) {
  BoardGrid board = EmptyBoard();
  SetCell(board, 1, 2, "-");
  EXPECT_EQ(JoinedRows(board), ",-,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,");
}

TEST(Grid, SetCellWritesThreeCellsInOneRowAndNothingOutsideIt) {
  BoardGrid board = Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", "!@!@!.!", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  SetCell(board, 4, 2, ",.,");
  EXPECT_EQ(CellAt(board, 4, 2), ",");
  EXPECT_EQ(CellAt(board, 4, 3), ".");
  EXPECT_EQ(CellAt(board, 4, 4), ",");
  SetCell(board, 4, 6, "---");  // the third character would fall past column 7
  EXPECT_EQ(CellAt(board, 4, 7), "-");
  EXPECT_EQ(CellAt(board, 4, 8), "");
  const BoardGrid before = board;
  // Row 0, row 8 and column 0 lie outside the grid, so each of these writes must be dropped whole.
  SetCell(board, 0, 1, "-");
  SetCell(board, 8, 1, "-");
  SetCell(board, 2, 0, "-");
  EXPECT_EQ(board, before);
  BoardGrid unwritten;
  // A write replaces characters that exist and never lengthens a row, so a row that was not set
  // first stays empty.
  SetCell(unwritten, 2, 2, "#");
  EXPECT_EQ(JoinedRows(unwritten), "//////");
}

TEST(Grid, CopyGridCopiesEveryRowAndLeavesKAtSeven) {
  GameState s;
  // Any start value other than 7 will do; it shows that the copy itself sets k, which other tests
  // rely on after a trial.
  s.k = 10;
  s.board = Grid({",-,.,.,", "!#!.,.,", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"});
  CopyGrid(s, s.board, s.trialBoard);
  EXPECT_EQ(s.trialBoard, s.board);
  EXPECT_EQ(s.k, 7);
}

}  // namespace
}  // namespace vexa
