// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/board_picture.h"
#include "support/started_form.h"
#include "ui/board_geometry.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;
using test::StartedForm;
using Lines = std::vector<std::string>;

// Plays mouse presses into a started form through `MouseDown` and checks the outcome in two
// places: the game state, and the log of drawing operations that `ops.Take()` hands over and
// empties. The numbers given to `StartedForm` are the random draws from which the computer picks
// its answers, so a game without them serves where it must not move. Press points are written as
// plain coordinates or taken as the middle of a bar in `kEdgeAreas`, and the expected log line for
// a drawn bar comes from `BoxLine`.
std::string BoxLine(const Rect& r) {
  return "box " + FormatNumber(r.x1) + " " + FormatNumber(r.y1) + " " + FormatNumber(r.x2) + " " + FormatNumber(r.y2) +
         " #000000";
}

TEST(MouseDown, APressInsideAnEdgeDrawsItAtOnceThenTheComputerAnswers) {
  for (const EdgeArea& area : kEdgeAreas) {
    StartedForm game{0.5, 0.04};  // the computer's edge: 12, or 1 when 12 is the human's
    const double x = (area.bar.x1 + area.bar.x2) / 2;
    const double y = (area.bar.y1 + area.bar.y2) / 2;
    game.form.MouseDown(1, 0, x, y);
    const Lines ops = game.ops.Take();
    const std::string where = "cell (" + std::to_string(area.cell.row) + ", " + std::to_string(area.cell.col) + ")";
    // The mark depends on the row alone, since the directions alternate: row 1 holds "-" edges,
    // row 2 holds "!" edges.
    EXPECT_EQ(CellAt(game.State().board, area.cell.row, area.cell.col), DrawnMark(area.cell.row)) << where;
    // Stops the test here on a short log, because the next checks index the first three entries.
    ASSERT_GE(ops.size(), 3u) << where;
    EXPECT_EQ(ops[0], BoxLine(area.bar)) << where;
    EXPECT_EQ(ops[1], "passbutton off") << where;
    EXPECT_EQ(ops[2], "point 2 2") << where << ": the board is drawn again without clearing";
    EXPECT_EQ(game.State().moveMade, 1) << where;
    EXPECT_EQ(game.State().mover, 1) << where;
  }
}

TEST(MouseDown, DesignedPressesSelectTheirEdges) {
  // The fractional points sit between a border and the nearest whole number inside: 420.5 cut down
  // to 420, or 4289.9 rounded up to 4290, would land on a border, where a press is ignored.
  struct Case {
    const char* what;
    double x;
    double y;
    CellPos cell;
  };
  // clang-format off
  const Case cases[] = {
      {"(960, 700): edge 1", 960, 700, {1, 2}},
      {"(315, 1300): edge 13", 315, 1300, {2, 1}},
      {"just inside the corner of edge 1", 420.5, 600.5, {1, 2}},
      {"a fraction inside the bottom of edge 12", 3999.25, 4399.75, {7, 6}},
      {"just inside the right of edge 24", 4289.9, 4199.9, {6, 7}},
  };
  // clang-format on
  for (const Case& c : cases) {
    StartedForm game{0.3, 0.7};
    game.form.MouseDown(1, 0, c.x, c.y);
    EXPECT_EQ(CellAt(game.State().board, c.cell.row, c.cell.col), DrawnMark(c.cell.row)) << c.what;
  }
}

TEST(MouseDown, APressOnNoEdgeIsIgnoredSilently) {
  // Borders do not belong to an edge. In the border cases the other coordinate lies well within
  // the bar, as in (420, 700), so only the border named can cause the refusal.
  struct Case {
    const char* what;
    double x;
    double y;
  };
  // clang-format off
  const Case cases[] = {
      {"left border of edge 1", 420, 700},       {"right border of edge 1", 1500, 700},
      {"top border of edge 1", 960, 600},        {"bottom border of edge 1", 960, 800},
      {"left border of edge 13", 210, 1300},     {"top border of edge 13", 315, 800},
      {"bottom border of edge 15", 315, 4200},   {"right border of edge 24", 4290, 3700},
      {"the square round a corner point", 1605, 700},
      {"inside a box", 960, 1300},               {"the banner", 100, 100},
      {"outside the board", 5000, 100},          {"left of the window", -10, 1300},
      {"on the buttons", 1300, 5100},
  };
  // clang-format on
  for (const Case& c : cases) {
    StartedForm game;
    game.form.MouseDown(1, 0, c.x, c.y);
    // Not even a beep, unlike a press on an edge already drawn.
    EXPECT_EQ(game.ops.Take(), Lines{}) << c.what;
    EXPECT_EQ(game.State().board, EmptyBoard()) << c.what;
    EXPECT_EQ(game.State().moveMade, 0) << c.what;
  }
}

TEST(MouseDown, AnyButtonAndShiftStatePlays) {
  for (const int button : {1, 2, 4}) {
    StartedForm game{0.5};
    game.form.MouseDown(button, 7, 960, 700);
    EXPECT_EQ(CellAt(game.State().board, 1, 2), "-") << "button " << button;
  }
}

TEST(MouseDown, APressOnADrawnEdgeBeepsTwiceAndNothingElse) {
  StartedForm game{0.5};
  game.form.MouseDown(1, 0, 960, 700);
  // Empties the log of the first press and the computer's answer, leaving only what the second
  // press adds.
  game.ops.Take();
  const GameState before = game.State();
  game.form.MouseDown(1, 0, 960, 700);
  EXPECT_EQ(game.ops.Take(), (Lines{"beep", "beep"}));
  // Comparing the whole state catches any other field that changes. The refused press still leaves
  // two traces: `moveMade` falls back to 0 and `cellChar` holds the mark found in the pressed
  // cell.
  GameState expected = before;
  expected.moveMade = 0;
  expected.cellChar = "-";
  EXPECT_EQ(game.State(), expected) << "the computer did not move";
}

TEST(MouseDown, ABoxCompletedByTheHumanShowsXAndTheHumanMovesAgain) {
  StartedForm game;  // no draws: the computer must not move
  // The box at (2, 2) has its top, left and bottom drawn, so the edge at (2, 3) closes it.
  game.State().board = Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  game.form.MouseDown(1, 0, 1605, 1300);  // (2, 3)
  EXPECT_EQ(game.State().board, Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
  const Lines ops = game.ops.Take();
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "text \"X\""), 1);
  EXPECT_EQ(game.random.Left(), 0u);
}

TEST(MouseDown, AfterTheEndEveryEdgeIsRefusedWithTwoBeeps) {
  StartedForm game;
  const BoardGrid full = Grid({",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,", "!#!@!@!", ",-,-,-,"});
  game.State().board = full;
  // One game serves all the presses, as a refusal must leave the board full for the next one.
  for (const EdgeArea& area : kEdgeAreas) {
    game.form.MouseDown(1, 0, (area.bar.x1 + area.bar.x2) / 2, (area.bar.y1 + area.bar.y2) / 2);
    EXPECT_EQ(game.ops.Take(), (Lines{"beep", "beep"}));
  }
  EXPECT_EQ(game.State().board, full);
}

TEST(MouseDown, EveryHumanEdgeDisablesPass) {
  // The first draw must not give the computer edge 13, which the second press needs free.
  StartedForm game{0.5, 0.3};
  game.form.MouseDown(1, 0, 960, 700);
  game.form.MouseDown(1, 0, 315, 1300);
  const Lines ops = game.ops.Take();
  // Two for two presses: the computer's own edges add none, and the second is logged although the
  // first was never undone.
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "passbutton off"), 2);
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "passbutton on"), 0);
}

}  // namespace
}  // namespace vexa
