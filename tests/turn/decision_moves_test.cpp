// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <string>

#include "support/board_picture.h"
#include "turn/decision_moves.h"

namespace vexa {
namespace {

using test::Grid;
using test::Sizes;
using test::SizesText;

// After stage 3: the computer has just taken (2, 4) and (4, 4), which share the edge (3, 4).
// clang-format off
const BoardGrid kTwoTakenAboveEachOther =
    Grid({",.,-,.,", ".,!@!,.", ",.,-,.,", ".,!@!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"});
// clang-format on
const BoardGrid kTwoGivenBack = Grid({",.,-,.,", ".,!,!,.", ",.,.,.,", ".,!,!,.", ",.,-,.,", ".,.,.,.", ",.,.,.,"});

// Builds the state in which the chain step has to decide: two offered boxes already taken, the
// sacrifice switch on at -1, and (3, 4), the edge the two share, as the chain move. The sizes fill
// the kept regions from slot 1 on.
GameState ChainStepPosition(std::initializer_list<int> sizes, int computerBoxes) {
  GameState s;
  s.board = kTwoTakenAboveEachOther;
  s.offeredBoxes = 2;
  s.allowSacrifice = -1;
  // The count is set apart from the board, which shows two computer boxes in every case, so a case
  // with 0 or 5 boxes tries the arithmetic alone.
  s.computerBoxes = computerBoxes;
  s.chainMoveRow = 3;
  s.chainMoveCol = 4;
  s.bestRegionSizes = Sizes(sizes);
  return s;
}

// In these cases a smallest region of three fires below five boxes even when the largest region
// would rule the step out: regions 4 and 3 with four boxes give 4 + 4 > 4 and still fire. A lone
// region is not ruled out by that sum either: one region of four with three boxes fires although 3
// + 4 > 4, while regions 4 and 4 do not.
TEST(DecisionMoves, TheChainStepGivesTwoBoxesBackWhenTheKeptRegionsSaySo) {
  struct Case {
    const char* what;
    std::initializer_list<int> sizes;
    int computerBoxes;
    bool fires;
  };
  // clang-format off
  const Case cases[] = {
      {"the smallest region has three boxes", {4, 3}, 2, true},
      {"nothing kept: n is 0", {}, 2, false},
      {"one region of five, no boxes yet", {5}, 0, true},
      {"one region of five, four boxes", {5}, 4, true},
      {"regions 4 and 3: the smallest is 3", {4, 3}, 4, true},
      {"regions 4 and 2 with one box: ruled out by 1 + 4 > 4", {4, 2}, 1, false},
      {"one region of four with three boxes: 3 - 2 + 4 > 4", {4}, 3, true},
      {"one region of four with two boxes: 2 - 2 + 4 is not above 4", {4}, 2, false},
      {"regions 5 and 4 with three boxes: 3 + 5 > 4 rules it out", {5, 4}, 3, false},
      {"regions 4 and 4 with three boxes: 3 - 2 + 4 > 4, but 3 + 4 > 4 rules it out", {4, 4}, 3, false},
      {"five boxes already: never", {4, 3}, 5, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameState s = ChainStepPosition(c.sizes, c.computerBoxes);
    // The second argument says that no sacrifice layout is pending, which keeps the pattern move
    // out of these cases.
    const bool ended = DecisionMoves(s, false);
    EXPECT_EQ(ended, c.fires) << c.what;
    EXPECT_EQ(s.decisionFlag, c.fires ? 1 : 0) << c.what;
    // Giving back changes three cells: the shared edge (3, 4) is free again and the centres (2, 4)
    // and (4, 4) lose their owner. The outer sides stay drawn, so one edge completes both boxes.
    EXPECT_EQ(s.board, c.fires ? kTwoGivenBack : kTwoTakenAboveEachOther) << c.what << "\n" << test::Picture(s.board);
  }
}

TEST(DecisionMoves, TheChainStepNeedsTwoToFourOfferedBoxesAndTheSacrificeSwitch) {
  struct Case {
    const char* what;
    int offered;
    std::int16_t allow;
    bool fires;
  };
  // clang-format off
  const Case cases[] = {
      {"one box offered", 1, -1, false}, {"two", 2, -1, true}, {"three", 3, -1, true},
      {"four", 4, -1, true},             {"five", 5, -1, false}, {"switch off", 2, 0, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A single region of three already satisfies the size rule, so only the offered count and the
    // switch can decide these cases.
    GameState s = ChainStepPosition({3}, 1);
    s.offeredBoxes = static_cast<std::uint8_t>(c.offered);
    s.allowSacrifice = c.allow;
    EXPECT_EQ(DecisionMoves(s, false), c.fires) << c.what;
  }
}

TEST(DecisionMoves, TheCountingWalkStopsOnTheFirstEmptySlot) {
  for (const auto& sizes : {Sizes({}), Sizes({3}), Sizes({4, 3, 1}), Sizes({1, 1, 1, 1, 1, 1, 1, 1})}) {
    GameState s;
    s.bestRegionSizes = sizes;
    // The bound of ten is tested first, so the walk never asks for a slot past the last one. Sizes
    // 4, 3, 1 give 3 here, and the code under test must leave k on slot 4.
    int expected = 0;
    while (expected < 10 && sizes(expected + 1) != 0) ++expected;
    EXPECT_EQ(CountKeptRegions(s), expected) << SizesText(sizes);
    EXPECT_EQ(s.k, expected + 1) << SizesText(sizes);
  }
}

TEST(DecisionMoves, AVerticalChainEdgeIsFreedInOneWriteOfItsRow) {
  GameState s = ChainStepPosition({3}, 2);
  s.board = Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!@!@!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,"});
  // An even row with an odd column is a vertical edge, so the boxes (4, 2) and (4, 4) lie in the
  // same row as their shared edge (4, 3). All three changes fall in row 4; with a horizontal edge
  // they are spread over three rows.
  s.chainMoveRow = 4;
  s.chainMoveCol = 3;
  EXPECT_TRUE(DecisionMoves(s, false));
  EXPECT_EQ(s.board, Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,"}));
}

// Four boxes offered in the first sacrifice layout; stage 3 took them all.
const BoardGrid kSacrificeSaved = Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!,!,!,.", ",.,.,.,", "!,.,!,.", ",-,-,.,"});
// Taking the four boxes drew (5, 2), (5, 4) and (6, 3). With only (6, 3) drawn on the saved board,
// (4, 2) and (6, 2) both lack just (5, 2), and (4, 4) and (6, 4) both lack just (5, 4).
const BoardGrid kSacrificeTaken = Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!@!@!,.", ",-,-,.,", "!@!@!,.", ",-,-,.,"});

TEST(DecisionMoves, ThePatternMovePutsTheSavedBoardBackAndPlaysThePatternEdge) {
  struct Case {
    const char* what;
    std::initializer_list<int> sizes;
    bool pending;
    bool fires;
  };
  // clang-format off
  const Case cases[] = {
      {"a region of five first", {5, 2}, true, true},
      {"a region of five second", {6, 5}, true, true},
      {"a region of five third only", {6, 6, 5}, true, false},
      {"no sacrifice layout this turn", {5}, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameState s;
    s.board = kSacrificeTaken;
    s.savedBoard = kSacrificeSaved;
    s.patternRow = 6;
    s.patternCol = 3;
    s.offeredBoxes = 4;
    // Four offered boxes are within the chain step's range, so the switch must be off for the
    // pattern move alone to decide the result.
    s.allowSacrifice = 0;
    s.computerBoxes = 4;
    s.bestRegionSizes = Sizes(c.sizes);
    EXPECT_EQ(DecisionMoves(s, c.pending), c.fires) << c.what;
    // A refused pattern move must leave the taken board as it is, not the saved one.
    BoardGrid expected = kSacrificeTaken;
    if (c.fires) {
      expected = kSacrificeSaved;
      SetCell(expected, 6, 3, "!");
    }
    EXPECT_EQ(s.board, expected) << c.what << "\n" << test::Picture(s.board);
  }
}

// No box on offer; the search kept (5, 2), the alternative edge is (7, 4) and the split cell
// (3, 6). All three are free edges of this board.
GameState GiveAwayPosition(std::initializer_list<int> sizes, int computerBoxes, int capture) {
  GameState s;
  s.board = Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  // With nothing on offer the chain step stays out although the switch is on, and the turn reaches
  // the give-away choice.
  s.offeredBoxes = 0;
  s.allowSacrifice = -1;
  s.computerBoxes = computerBoxes;
  s.bestRow = 5;
  s.bestCol = 2;
  s.bestCapture = capture;
  s.altMoveRow = 7;
  s.altMoveCol = 4;
  s.splitRow = 3;
  s.splitCol = 6;
  s.bestRegionSizes = Sizes(sizes);
  return s;
}

// The alternative edge needs a hand-over of two boxes, a third region, a second smallest region
// below three, and boxes + 2 + largest region above 4. Regions 3 and 2 with four boxes reach 4 + 2
// + 3 = 9, but two regions are too few, so the split cell is played.
TEST(DecisionMoves, TheGiveAwayEdgeAndTheTwoBoxRule) {
  struct Case {
    const char* what;
    std::initializer_list<int> sizes;
    int computerBoxes;
    int capture;
    CellPos played;
  };
  // clang-format off
  const Case cases[] = {
      {"one box handed over: the kept edge", {3, 2, 2}, 0, 1, {5, 2}},
      {"three boxes: the kept edge", {3, 2, 2}, 0, 3, {5, 2}},
      {"two boxes, regions 3, 2, 2, none yet: 0 + 2 + 3 > 4, the alternative edge", {3, 2, 2}, 0, 2, {7, 4}},
      {"two boxes, regions 4, 2, 2: the alternative edge", {4, 2, 2}, 0, 2, {7, 4}},
      {"two boxes, regions 3, 3, 2: the second smallest is 3, the split cell", {3, 3, 2}, 0, 2, {3, 6}},
      {"two boxes, two regions: the split cell", {3, 2}, 4, 2, {3, 6}},
      {"two boxes, regions 1, 1, 1, none yet: 0 + 2 + 1 is not above 4, the split cell", {1, 1, 1}, 0, 2, {3, 6}},
      {"two boxes, regions 2, 1, 1, none yet: 0 + 2 + 2 is exactly 4, not above, the split cell", {2, 1, 1}, 0, 2, {3, 6}},
      {"two boxes, regions 2, 1, 1, one already: 1 + 2 + 2 is 5, the alternative edge", {2, 1, 1}, 1, 2, {7, 4}},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameState s = GiveAwayPosition(c.sizes, c.computerBoxes, c.capture);
    // Unlike the chain step and the pattern move, giving an edge away returns false even though an
    // edge was drawn.
    EXPECT_FALSE(DecisionMoves(s, false)) << c.what << ": the turn goes on";
    // The helper's arguments do not touch its board, so any values give the same starting grid.
    BoardGrid expected = GiveAwayPosition({}, 0, 1).board;
    SetCell(expected, c.played.row, c.played.col, DrawnMark(c.played.row));
    EXPECT_EQ(s.board, expected) << c.what << "\n" << test::Picture(s.board);
  }
}

TEST(DecisionMoves, TheTwoBoxRuleOnlyEverPlaysAFreeEdge) {
  struct Case {
    const char* what;
    int flag;
    CellPos alt;
    CellPos split;
    CellPos played;
  };
  // flag 1 names the alternative edge, flag 0 the split cell (regions 3, 2, 2 or 3, 2).
  // clang-format off
  const Case cases[] = {
      {"no alternative recorded: the split cell instead", 1, {0, 0}, {3, 6}, {3, 6}},
      {"the split cell is a box centre: the alternative edge instead", 0, {7, 4}, {4, 4}, {7, 4}},
      {"neither recorded: the kept edge", 1, {0, 0}, {0, 0}, {5, 2}},
      {"the split cell is already drawn, no alternative: the kept edge", 0, {0, 0}, {1, 2}, {5, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Regions 3, 2, 2 give 0 + 2 + 3 = 5, above 4, and so flag 1; regions 3, 2 are only two and
    // give flag 0. Both branches name their type because a bare braced list cannot be an operand
    // of the conditional operator.
    GameState s =
        GiveAwayPosition(c.flag == 1 ? std::initializer_list<int>{3, 2, 2} : std::initializer_list<int>{3, 2}, 0, 2);
    // Drawn in every case, so that the last one can name an edge that is no longer free.
    SetCell(s.board, 1, 2, "-");
    s.altMoveRow = c.alt.row;
    s.altMoveCol = c.alt.col;
    s.splitRow = c.split.row;
    s.splitCol = c.split.col;
    BoardGrid expected = s.board;
    SetCell(expected, c.played.row, c.played.col, DrawnMark(c.played.row));
    EXPECT_FALSE(DecisionMoves(s, false)) << c.what;
    // The flag keeps the rule's first choice even when a fallback edge is played: the first case
    // has flag 1 but draws the split cell.
    EXPECT_EQ(s.decisionFlag, c.flag) << c.what;
    EXPECT_EQ(s.board, expected) << c.what << "\n" << test::Picture(s.board);
  }
}

TEST(DecisionMoves, NoKeptEdgeMeansNoMove) {
  // Rows and columns count from 1, so a 0 in either one means no edge; the last two pairs catch a
  // check of only one coordinate.
  for (const CellPos best : {CellPos{0, 0}, CellPos{0, 3}, CellPos{3, 0}}) {
    GameState s = GiveAwayPosition({3, 2}, 0, 1);
    s.bestRow = best.row;
    s.bestCol = best.col;
    const BoardGrid before = s.board;
    EXPECT_FALSE(DecisionMoves(s, false));
    // The return value is false after a give-away as well, so only the board shows that nothing
    // was played.
    EXPECT_EQ(s.board, before);
  }
}

}  // namespace
}  // namespace vexa
