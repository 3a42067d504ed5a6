// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "game/random_source.h"
#include "support/board_picture.h"
#include "support/limited_draws.h"
#include "support/recorded_ops.h"
#include "ui/form1_events.h"

namespace vexa {
namespace {

using test::EmptyBoard;

// The cell of edge number n: 1 to 12 the horizontal edges row by row, 13 to 24 the vertical ones
// column by column.
CellPos EdgeCell(int n) {
  return n <= 12 ? HorizontalEdge((n - 1) / 3 + 1, (n - 1) % 3 + 1) : VerticalEdge((n - 13) / 3 + 1, (n - 13) % 3 + 1);
}

// The number of the one edge drawn on board, or 0 when board is not the empty board with exactly
// one edge drawn.
int OnlyEdgeDrawn(const BoardGrid& board) {
  for (int n = 1; n <= 24; ++n) {
    BoardGrid oneEdge = EmptyBoard();
    const CellPos cell = EdgeCell(n);
    SetCell(oneEdge, cell.row, cell.col, DrawnMark(cell.row));
    if (board == oneEdge) return n;
  }
  return 0;
}

// "Pass" takes the whole part of 25 r as its edge and draws a 0 again, so each draw gives each of
// the 25 values with the chance 1/25 and one given value is missing from n draws with the chance
// (24/25)^n. Some one of the 24 openings is missing with the chance at most 24 (24/25)^n, below
// 1e-9 from n = 586 on; 600 draws make it 5.5e-10. All 600 in one half of [0, 1): 2^-599.
constexpr std::size_t kDraws = 600;
// A "Pass" begun before the 600th draw goes past the 1,000th only after 400 zeros in a row, with
// the chance 0.04^400.
constexpr std::size_t kDrawLimit = 1000;

TEST(ClockRandom, PassOnTheClockSeededGeneratorOpensWithEachOfThe24Edges) {
  test::RecordedOps ops;
  ClockRandom clock;
  test::LimitedDraws draws(clock, kDrawLimit);
  Form1Events form(ops.window, draws);
  form.Load();
  std::array<int, 25> openings{};
  while (draws.Handed().size() < kDraws) {
    // Back to the empty board without "New game", whose reseed from the clock would break the
    // draws into many short streams of the generator.
    form.MutableState().board = EmptyBoard();
    form.Command2_Click();
    ops.Take();
    const int edge = OnlyEdgeDrawn(form.State().board);
    ASSERT_NE(edge, 0) << "\"Pass\" drew other than one edge:\n" << test::Picture(form.State().board);
    ++openings[edge];
  }
  for (int n = 1; n <= 24; ++n) {
    EXPECT_GT(openings[n], 0) << "edge " << n << " never opened in " << draws.Handed().size() << " draws";
  }

  std::size_t lowerHalf = 0;
  for (const double draw : draws.Handed()) {
    ASSERT_TRUE(draw >= 0 && draw < 1) << draw;
    lowerHalf += draw < 0.5;
  }
  EXPECT_GT(lowerHalf, 0u) << "no draw below one half";
  EXPECT_LT(lowerHalf, draws.Handed().size()) << "no draw from one half on";
}

}  // namespace
}  // namespace vexa
