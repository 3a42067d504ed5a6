// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/board_picture.h"
#include "support/started_form.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;
using test::StartedForm;
using Lines = std::vector<std::string>;

// clang-format off
const Lines kBannerAndLattice = {
    "point 2 2", "fontsize 11", "text \" \"", "fontsize 16", "text \" Vexa\"", "newline", "newline",
    "box 320 695 4200 705 #000000", "box 320 1895 4200 1905 #000000",
    "box 320 3095 4200 3105 #000000", "box 320 4295 4200 4305 #000000",
    "box 315 700 325 4300 #000000", "box 1605 700 1615 4300 #000000",
    "box 2895 700 2905 4300 #000000", "box 4185 700 4195 4300 #000000",
};
// clang-format on

TEST(Load, SetsBlackAndStartsAGameWithoutDrawing) {
  // The parts are wired by hand so that the operations of Load itself are still in the recording.
  // A StartedForm has already been seeded once, which is why the new-game test counts two seeds.
  test::RecordedOps ops;
  test::FixedDraws random;
  Form1Events form(ops.window, random);
  form.Load();
  EXPECT_EQ(ops.Take(), (Lines{"forecolor #000000"}));
  EXPECT_EQ(form.State().board, EmptyBoard());
  EXPECT_EQ(form.State().k, 10);
  EXPECT_EQ(random.seeds, 1);
  EXPECT_TRUE(ops.window.PassEnabled());
}

TEST(Paint, ClearsAndDrawsTheWholeBoard) {
  StartedForm game;
  game.form.Paint();
  Lines expected = {"clear"};
  expected.insert(expected.end(), kBannerAndLattice.begin(), kBannerAndLattice.end());
  EXPECT_EQ(game.ops.Take(), expected);
}

TEST(Pass, DrawsOneRandomEdgeOnTheEmptyBoardThenDisablesItself) {
  // A draw becomes an edge number by multiplying by 25 and dropping the fraction: 0.02 gives 0.5
  // and so 0, which is no edge, and 0.5 gives 12.5 and so 12. Edges 1 to 12 are the horizontal
  // ones, three to a row, which puts 12 at (7, 6).
  StartedForm game{0.02, 0.5};  // 0.02 gives 0 and is drawn again; 0.5 gives edge 12
  game.form.Command2_Click();
  Lines expected = kBannerAndLattice;
  expected.push_back("box 3000 4200 4080 4400 #000000");
  expected.push_back("passbutton off");
  EXPECT_EQ(game.ops.Take(), expected);
  BoardGrid board = EmptyBoard();
  SetCell(board, 7, 6, "-");
  EXPECT_EQ(game.State().board, board);
  EXPECT_FALSE(game.ops.window.PassEnabled());
  // Nothing left means that the rejected draw was used up as well as the accepted one.
  EXPECT_EQ(game.random.Left(), 0u);
}

// The draws sit on the borders between numbers: 0.0799 is 1.9975 and still edge 1, while 0.08 is
// edge 2. 0.48 and 0.52 fall on either side of the change from horizontal to vertical edges, 12
// and 13, and 0.999999 must stay at 24.
TEST(Pass, MapsEachDrawToItsEdgeNumber) {
  struct Case {
    double draw;
    CellPos cell;
  };
  // clang-format off
  const Case cases[] = {{0.04, {1, 2}}, {0.0799, {1, 2}}, {0.08, {1, 4}}, {0.48, {7, 6}},
                        {0.52, {2, 1}}, {0.96, {6, 7}}, {0.999999, {6, 7}}};
  // clang-format on
  for (const Case& c : cases) {
    StartedForm game{c.draw};
    game.form.Command2_Click();
    EXPECT_EQ(CellAt(game.State().board, c.cell.row, c.cell.col), DrawnMark(c.cell.row)) << c.draw;
    EXPECT_EQ(game.random.Left(), 0u) << c.draw;
  }
}

TEST(Pass, AfterPassTheHumanPlaysNormally) {
  StartedForm game{0.5, 0.04};
  game.form.Command2_Click();
  // The point is the centre of bar (2, 1), which spans 210 to 420 across and 800 to 1800 down. The
  // first draw went to the pass, so 0.04 is left for the reply.
  game.form.MouseDown(1, 0, 315, 1300);
  EXPECT_EQ(CellAt(game.State().board, 2, 1), "!");
  EXPECT_EQ(CellAt(game.State().board, 1, 2), "-") << "the computer answered with edge 1";
}

TEST(NewGame, StartsOverSilentlyWithPassEnabledAndKeepsTheCounters) {
  struct Case {
    const char* what;
    BoardGrid board;
  };
  // clang-format off
  const Case cases[] = {
      {"in the middle of a game", Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,!", ",.,.,.,", ".,.,.,.", ",.,.,-,"})},
      {"after the end", Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!@!", ",-,-,-,"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    StartedForm game;
    // Pass is switched off first so that the new game has something to turn on. Emptying the
    // recording drops that operation from the comparison.
    game.ops.window.EnablePass(false);
    game.ops.Take();
    game.State().board = c.board;
    game.State().safeMovesGone = 1;
    game.State().gridRow = 4;
    game.State().regionSizes(1) = 3;
    game.form.Command1_Click();
    Lines expected = {"passbutton on", "clear"};
    expected.insert(expected.end(), kBannerAndLattice.begin(), kBannerAndLattice.end());
    EXPECT_EQ(game.ops.Take(), expected) << c.what;
    EXPECT_EQ(game.State().board, EmptyBoard()) << c.what;
    EXPECT_EQ(game.State().safeMovesGone, 0) << c.what;
    // A new game clears the board and safeMovesGone but leaves these working values alone, so code
    // that reads them must set them itself first.
    EXPECT_EQ(game.State().gridRow, 4) << c.what;
    EXPECT_EQ(game.State().regionSizes(1), 3) << c.what;
    EXPECT_EQ(game.State().tally, 3) << c.what;
    EXPECT_TRUE(game.ops.window.PassEnabled()) << c.what;
    EXPECT_EQ(game.random.seeds, 2) << c.what;
  }
}

TEST(KeyDown, EscEndsTheProgramAndOtherKeysDoNothing) {
  // 26 and 28 are the neighbours of Esc, and 283 is 27 + 256, which would pass for Esc if only the
  // low byte were compared.
  for (const int key : {0, 13, 32, 65, 26, 28, -27, 283}) {
    StartedForm game;
    game.form.KeyDown(key);
    EXPECT_EQ(game.ops.Take(), Lines{}) << key;
    EXPECT_FALSE(game.ops.window.QuitRequested()) << key;
  }
  StartedForm game;
  // A game in progress makes no difference: quitting neither redraws nor asks.
  game.State().board = Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  game.form.KeyDown(27);
  EXPECT_EQ(game.ops.Take(), (Lines{"quit"}));
  EXPECT_TRUE(game.ops.window.QuitRequested());
}

}  // namespace
}  // namespace vexa
