// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/simulate_captures.h"
#include "game/box_scan.h"
#include "game/cells.h"
#include "patterns/corridor_patterns.h"
#include "patterns/sacrifice_patterns.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;
using test::Picture;

// Checks the corridor and sacrifice pattern tables together with the matchers that search them.
// BoardOf turns a template into the barest board that fits it, a Run function plays that board
// through a matcher on a fresh GameState, and the Outcome it returns is compared with targets
// written out by hand. Table puts both pattern tables behind one shape, so most tests loop over
// kTables and treat them alike. The remaining tests use whole boards drawn by hand, and boards
// that fit two corridor templates at once.
std::string_view TemplateCell(const PatternRows& rows, int row, int col) { return rows[row - 1].substr(col - 1, 1); }

// False for the must-be-free and target marks as well as for ".", so BoardOf leaves all of those
// edges undrawn.
bool IsDrawnMark(std::string_view mark) { return mark == kHorizontal || mark == kVertical; }

// The board a template describes: every edge it marks "-" or "!" drawn, every other edge free,
// corners and box centres ",".
BoardGrid BoardOf(const PatternRows& rows) {
  BoardGrid board = EmptyBoard();
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      if (IsEdgeCell(row, col) && IsDrawnMark(TemplateCell(rows, row, col))) {
        // The mark follows from the row alone: "-" on odd rows, "!" on even ones.
        SetCell(board, row, col, DrawnMark(row));
      }
    }
  }
  return board;
}

// Copies a template as it stands, with its must-be-free and target marks, because that is what a
// matcher leaves in patternBoard. BoardOf, in contrast, gives a board that could be played.
BoardGrid GridOf(const PatternRows& rows) {
  BoardGrid grid;
  for (int row = 1; row <= 7; ++row) SetRow(grid, row, rows[row - 1]);
  return grid;
}

// Works both ways: a free edge gets the mark of its row, and an edge holding anything else becomes
// free.
void ToggleEdge(BoardGrid& board, CellPos cell) {
  SetCell(board, cell.row, cell.col, CellAt(board, cell.row, cell.col) == kFree ? DrawnMark(cell.row) : kFree);
}

// The edge cells a template compares with board, and those it leaves wild.
std::vector<CellPos> EdgeCells(const PatternRows& rows, bool significant) {
  std::vector<CellPos> cells;
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      if (!IsEdgeCell(row, col)) continue;
      // Only "." means that an edge is not compared. With significant true the drawn, must-be-free
      // and target marks are collected, with false only the "." cells.
      if ((TemplateCell(rows, row, col) != kFree) == significant) cells.push_back({row, col});
    }
  }
  return cells;
}

// What a matcher leaves in the state after one run. The target and patternBoard are filled on a
// miss too, where they belong to the last template tried, so found has to be read before they are
// used.
struct Outcome {
  bool found = false;
  int k = 0;
  CellPos target;
  BoardGrid patternBoard;
  int lineNo = 0;
  int segNo = 0;
  bool boardUnchanged = false;
};

Outcome RunCorridor(const BoardGrid& board) {
  GameState s;
  s.board = board;
  MatchCorridorPatterns(s);
  // The corridor matcher reports its target in chainMoveRow and chainMoveCol, the sacrifice
  // matcher in patternRow and patternCol. The two Run functions hide that difference from the
  // tests.
  return {s.found, s.k, {s.chainMoveRow, s.chainMoveCol}, s.patternBoard, s.lineNo, s.segNo, s.board == board};
}

Outcome RunSacrifice(const BoardGrid& board) {
  GameState s;
  s.board = board;
  MatchSacrificePatterns(s);
  return {s.found, s.k, {s.patternRow, s.patternCol}, s.patternBoard, s.lineNo, s.segNo, s.board == board};
}

// One of the two tables, seen the same way: its templates in order, the target each must name
// (written out here, not read from the table), the marks its templates may hold at edge cells
// besides "." and the drawn marks, and its matcher.
struct Table {
  const char* name;
  std::vector<PatternRows> templates;
  std::vector<CellPos> targets;
  std::vector<std::string_view> freeMarks;
  // A plain function pointer, so a test can call either matcher without knowing which table it
  // holds.
  Outcome (*run)(const BoardGrid&);
};

const Table& Corridor() {
  // clang-format off
  static const Table table = [] {
    Table t{"corridor", {}, {}, {kMustBeFree}, RunCorridor};
    for (const CorridorPattern& p : corridorPatternTable) t.templates.push_back(p.rows);
    // In template order, so targets[0] belongs to template 1, which the matcher reports as k = 1.
    t.targets = {{5, 2}, {6, 3}, {5, 6}, {6, 5}, {3, 2}, {2, 3}, {3, 6}, {2, 5}};
    return t;
  }();
  // clang-format on
  return table;
}

const Table& Sacrifice() {
  // clang-format off
  static const Table table = [] {
    Table t{"sacrifice", {}, {}, {kMustBeFree, kTargetEdge}, RunSacrifice};
    for (const SacrificePattern& p : sacrificePatternTable) t.templates.push_back(p.rows);
    t.targets = {{6, 3}, {5, 2}, {6, 5}, {5, 6}, {2, 3}, {3, 2}, {2, 5}, {3, 6},
                 {4, 3}, {5, 4}, {4, 5}, {5, 4}, {4, 3}, {3, 4}, {4, 5}, {3, 4}};
    return t;
  }();
  // clang-format on
  return table;
}

// Both functions return a static object built on their first call, so these addresses stay valid
// and a test can ask whether table == &Sacrifice().
const Table* const kTables[] = {&Corridor(), &Sacrifice()};

// Counts the boxes with exactly one free side. The GameState is only scratch space: ForEveryBox
// moves its position from box to box, ReadSides loads the four sides from board, and OnlyFreeSide
// gives Side::None unless a single side is free.
int ThreeSidedBoxes(const BoardGrid& board) {
  GameState s;
  int count = 0;
  ForEveryBox(s, [&] {
    ReadSides(s, board);
    count += OnlyFreeSide(s) != Side::None;
  });
  return count;
}

TEST(PatternTables, EveryTemplateHoldsOnlyTheMarksOfItsTable) {
  for (const Table* table : kTables) {
    for (std::size_t i = 0; i < table->templates.size(); ++i) {
      SCOPED_TRACE(std::string(table->name) + " template " + std::to_string(i + 1));
      const PatternRows& rows = table->templates[i];
      int targets = 0;
      for (int row = 1; row <= 7; ++row) {
        // This has to stop the test, because substr throws when its start lies past the end of a
        // row that is too short.
        ASSERT_EQ(rows[row - 1].size(), 7u) << "row " << row;
        for (int col = 1; col <= 7; ++col) {
          const std::string_view mark = TemplateCell(rows, row, col);
          if (!IsEdgeCell(row, col)) {
            EXPECT_EQ(mark, kCorner) << "(" << row << ", " << col << ")";
            continue;
          }
          // The drawn mark must suit its row, so a "-" on an even row fails even though it is a
          // valid mark elsewhere.
          bool known = mark == kFree || mark == DrawnMark(row);
          for (std::string_view freeMark : table->freeMarks) known = known || mark == freeMark;
          EXPECT_TRUE(known) << "(" << row << ", " << col << ") holds " << mark;
          targets += mark == kTargetEdge;
        }
      }
      const CellPos target = table->targets[i];
      // The target must be an edge that the template compares and requires to be free; otherwise a
      // match could name an edge that is already drawn.
      EXPECT_NE(TemplateCell(rows, target.row, target.col), kFree);
      EXPECT_FALSE(IsDrawnMark(TemplateCell(rows, target.row, target.col)));
      // A sacrifice template names its target by a mark of its own, which must occur once.
      // Corridor templates have no such mark; their target is stored beside the rows and compared
      // below.
      if (table == &Sacrifice()) {
        EXPECT_EQ(targets, 1);
      }
    }
  }
  for (std::size_t i = 0; i < corridorPatternTable.size(); ++i) {
    EXPECT_EQ(corridorPatternTable[i].target, Corridor().targets[i]) << "corridor template " << i + 1;
  }
}

// Both tables are consulted when four boxes can be taken in a row; a sacrifice template's target,
// once drawn, leaves all four boxes of its block with three sides.
TEST(PatternTables, TheBoardOfEveryTemplateOffersFourBoxesInARow) {
  for (const Table* table : kTables) {
    for (std::size_t i = 0; i < table->templates.size(); ++i) {
      SCOPED_TRACE(std::string(table->name) + " template " + std::to_string(i + 1));
      GameState s;
      // SimulateCaptures plays on trialBoard and adds to captureCount, so both are set before the
      // call.
      s.trialBoard = BoardOf(table->templates[i]);
      s.captureCount = 0;
      s.edgeNo = 1;
      SimulateCaptures(s);
      EXPECT_EQ(s.captureCount, 4);
      if (table == &Sacrifice()) {
        // The count covers the whole board, so drawing the target must leave four boxes with three
        // sides and no others.
        BoardGrid given = BoardOf(table->templates[i]);
        ToggleEdge(given, table->targets[i]);
        EXPECT_EQ(ThreeSidedBoxes(given), 4) << Picture(given);
      }
    }
  }
}

TEST(PatternTables, TheBoardOfEachTemplateMatchesItAndNamesItsTarget) {
  for (const Table* table : kTables) {
    for (std::size_t i = 0; i < table->templates.size(); ++i) {
      SCOPED_TRACE(std::string(table->name) + " template " + std::to_string(i + 1));
      const Outcome got = table->run(BoardOf(table->templates[i]));
      EXPECT_TRUE(got.found);
      // k counts from 1. Since the first fit wins, this also shows that no earlier template fits
      // the bare board of this one.
      EXPECT_EQ(got.k, static_cast<int>(i + 1));
      EXPECT_EQ(got.target, table->targets[i]);
      EXPECT_EQ(Picture(got.patternBoard), Picture(GridOf(table->templates[i])));
      EXPECT_EQ(got.lineNo, 4);
      EXPECT_EQ(got.segNo, 3);
      EXPECT_TRUE(got.boardUnchanged);
    }
  }
}

TEST(PatternTables, ChangingAnyComparedEdgeBreaksTheMatch) {
  for (const Table* table : kTables) {
    for (std::size_t i = 0; i < table->templates.size(); ++i) {
      for (const CellPos& cell : EdgeCells(table->templates[i], true)) {
        SCOPED_TRACE(std::string(table->name) + " template " + std::to_string(i + 1) + ", edge (" +
                     std::to_string(cell.row) + ", " + std::to_string(cell.col) + ") changed");
        BoardGrid board = BoardOf(table->templates[i]);
        // A drawn edge is freed, and a must-be-free or target edge is drawn, so each kind of
        // compared mark is broken in turn.
        ToggleEdge(board, cell);
        const Outcome got = table->run(board);
        EXPECT_FALSE(got.found);
        // After a miss k is one past the table, 9 for the eight corridor templates and 17 for the
        // sixteen sacrifice ones, while the target is still that of the last template. The toggled
        // board must not fit some other template either.
        EXPECT_EQ(got.k, static_cast<int>(table->templates.size() + 1));
        EXPECT_EQ(got.target, table->targets.back());
      }
    }
  }
}

TEST(PatternTables, EdgesMarkedDotAndBoxCentresAreNotCompared) {
  for (const Table* table : kTables) {
    for (std::size_t i = 0; i < table->templates.size(); ++i) {
      SCOPED_TRACE(std::string(table->name) + " template " + std::to_string(i + 1));
      BoardGrid board = BoardOf(table->templates[i]);
      for (const CellPos& cell : EdgeCells(table->templates[i], false)) {
        // Each wild edge is drawn alone on a fresh copy, so a failure names the one edge that was
        // compared by mistake.
        BoardGrid one = board;
        ToggleEdge(one, cell);
        const Outcome got = table->run(one);
        EXPECT_TRUE(got.found && got.k == static_cast<int>(i + 1))
            << "edge (" << cell.row << ", " << cell.col << ") drawn: k " << got.k;
      }
      for (int row = 2; row <= 6; row += 2) {
        // Fills the centres like a chessboard: (2, 2) has the sum 4 and goes to the human, (2, 4)
        // has the sum 6 and goes to the computer.
        for (int col = 2; col <= 6; col += 2) SetCell(board, row, col, (row + col) % 4 == 0 ? kHuman : kComputer);
      }
      const Outcome got = table->run(board);
      EXPECT_TRUE(got.found);
      EXPECT_EQ(got.k, static_cast<int>(i + 1));
    }
  }
}

// Several templates can fit one board because each compares only part of it. The search goes up
// from template 1, so the order of the table decides which target is played, and moving a template
// changes the result.
TEST(CorridorPatterns, ABoardFittingTwoTemplatesGetsTheLowerNumber) {
  struct Pair {
    int first;
    int second;
  };
  const Pair pairs[] = {{1, 3}, {2, 6}, {4, 8}, {5, 7}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE("templates " + std::to_string(pair.first) + " and " + std::to_string(pair.second));
    const PatternRows& a = corridorPatternTable[pair.first - 1].rows;
    const PatternRows& b = corridorPatternTable[pair.second - 1].rows;
    // Draws the edges of both templates on one board. The two checks below make sure that the
    // union fits both, since an edge drawn for one could be an edge the other needs free.
    BoardGrid both = EmptyBoard();
    for (int row = 1; row <= 7; ++row) {
      for (int col = 1; col <= 7; ++col) {
        if (!IsEdgeCell(row, col)) continue;
        const bool drawnA = IsDrawnMark(TemplateCell(a, row, col));
        const bool drawnB = IsDrawnMark(TemplateCell(b, row, col));
        // Both templates must fit: neither draws an edge that the other needs free.
        ASSERT_FALSE(drawnA && TemplateCell(b, row, col) == kMustBeFree) << row << ", " << col;
        ASSERT_FALSE(drawnB && TemplateCell(a, row, col) == kMustBeFree) << row << ", " << col;
        if (drawnA || drawnB) SetCell(both, row, col, DrawnMark(row));
      }
    }
    const Outcome got = RunCorridor(both);
    EXPECT_TRUE(got.found);
    EXPECT_EQ(got.k, pair.first);
    EXPECT_EQ(got.target, corridorPatternTable[pair.first - 1].target);
  }
}

// One board drawn by hand with the expected result. On a miss k is the table size plus one and
// target is that of the last template, the same values the matcher leaves behind.
struct HandDrawnCase {
  const char* what;
  BoardGrid board;
  bool found;
  int k;
  CellPos target;
};

// In the first board box (4, 2) has three sides and box (6, 2) below it has two, with the target
// (5, 2) between them. Drawing (5, 2) completes the upper box and gives the lower one its third
// side; the boxes (4, 4) and (6, 4) form a second corridor of the same shape.
TEST(CorridorPatterns, HandDrawnBoards) {
  // clang-format off
  const HandDrawnCase cases[] = {
      {"template 1 with the top border drawn: those cells are marked \".\"",
       Grid({",-,-,-,",
             ".,.,.,.",
             ",-,-,.,",
             "!,!,!,.",
             ",.,.,.,",
             "!,!,!,.",
             ",.,.,.,"}),
       true, 1, {5, 2}},
      {"template 1 with its border end (7, 4) drawn: no template, the last target left",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",-,-,.,",
             "!,!,!,.",
             ",.,.,.,",
             "!,!,!,.",
             ",.,-,.,"}),
       false, 9, {2, 5}},
      {"three corridors down the lower half: templates 1 and 3 fit, 1 is reported",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",-,-,-,",
             "!,!,!,!",
             ",.,.,.,",
             "!,!,!,!",
             ",.,.,.,"}),
       true, 1, {5, 2}},
      {"template 8 in a game: a claimed box and more edges elsewhere",
       Grid({",-,-,-,",
             "!,!,.,.",
             ",.,-,-,",
             ".,!,.,.",
             ",-,-,-,",
             "!#!,.,.",
             ",-,.,.,"}),
       true, 8, {2, 5}},
      {"the empty board", EmptyBoard(), false, 9, {2, 5}},
  };
  // clang-format on
  for (const HandDrawnCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome got = RunCorridor(c.board);
    EXPECT_EQ(got.found, c.found);
    EXPECT_EQ(got.k, c.k);
    EXPECT_EQ(got.target, c.target);
    // On a miss patternBoard still holds template 8, the last one loaded, hence the 8 in place of
    // k.
    EXPECT_EQ(Picture(got.patternBoard), Picture(GridOf(corridorPatternTable[(c.found ? c.k : 8) - 1].rows)));
    EXPECT_EQ(got.lineNo, 4);
    EXPECT_EQ(got.segNo, 3);
  }
}

// In the first board the boxes (4, 2) and (4, 4) have three sides, (6, 2) and (6, 4) only two. The
// target (6, 3) is the side shared by the lower two, so drawing it completes nothing and leaves
// all four with three sides. Once (6, 3) or the inner edge (5, 2) is drawn, the template no longer
// fits.
TEST(SacrificePatterns, HandDrawnBoards) {
  // clang-format off
  const HandDrawnCase cases[] = {
      {"template 1 with (1, 2) and (2, 7) drawn: those cells are marked \".\"",
       Grid({",-,.,.,",
             ".,.,.,!",
             ",-,-,.,",
             "!,!,!,.",
             ",.,.,.,",
             "!,.,!,.",
             ",-,-,.,"}),
       true, 1, {6, 3}},
      {"template 1 with its target (6, 3) drawn: nothing, and template 16's target left",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",-,-,.,",
             "!,!,!,.",
             ",.,.,.,",
             "!,!,!,.",
             ",-,-,.,"}),
       false, 17, {3, 4}},
      {"template 1 with the inner edge (5, 2) drawn: nothing",
       Grid({",.,.,.,",
             ".,.,.,.",
             ",-,-,.,",
             "!,!,!,.",
             ",-,.,.,",
             "!,.,!,.",
             ",-,-,.,"}),
       false, 17, {3, 4}},
      {"template 8 in a game: a claimed box and more edges elsewhere",
       Grid({",-,-,-,",
             "!@!,.,!",
             ",-,-,.,",
             ".,!,.,!",
             ",.,-,-,",
             "!,.,.,.",
             ",.,.,.,"}),
       true, 8, {3, 6}},
      {"the empty board", EmptyBoard(), false, 17, {3, 4}},
  };
  // clang-format on
  for (const HandDrawnCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome got = RunSacrifice(c.board);
    EXPECT_EQ(got.found, c.found);
    EXPECT_EQ(got.k, c.k);
    EXPECT_EQ(got.target, c.target);
    // As with the corridors, a miss leaves the last template, here number 16, in patternBoard.
    EXPECT_EQ(Picture(got.patternBoard), Picture(GridOf(sacrificePatternTable[(c.found ? c.k : 16) - 1].rows)));
    EXPECT_EQ(got.lineNo, 4);
    EXPECT_EQ(got.segNo, 3);
  }
}

}  // namespace
}  // namespace vexa
