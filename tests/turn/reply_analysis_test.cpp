// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include "patterns/corridor_patterns.h"
#include "support/board_picture.h"
#include "turn/reply_analysis.h"

namespace vexa {
namespace {

using test::EmptyBoard;
using test::Grid;

// One run of the stage: board is the input and the other fields are what it must leave behind.
// Where after differs from board, the stage left sides drawn while claiming boxes; where they
// match, it either drew nothing or took its trial sides back. A chain of {0, 0} means that no edge
// was handed on.
struct ReplyCase {
  const char* what;
  BoardGrid board;
  int offered;
  std::int16_t allowSacrifice;
  bool sacrificePending;
  BoardGrid after;  // board after the stage
  CellPos chain;
};

// Box (2, 4) has three sides and (2, 2) has two. Drawing border edge (1, 2) would give both three
// sides with only (2, 3) between them, which is the pair the probe looks for.
const BoardGrid kTwoWithHit = Grid({",.,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
// The corridor through (4, 4) and (4, 6) leaves by (5, 6), which is not on the border, so no
// border trial can complete the pair.
const BoardGrid kTwoWithoutHit = Grid({",.,.,.,", ".,.,.,.", ",.,-,-,", ".,!,.,!", ",.,-,.,", ".,.,.,.", ",.,.,.,"});
const BoardGrid kThreeFirstHit = Grid({",.,-,.,", "!,.,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,", ".,.,!,!", ",.,.,-,"});
// A closed row of three boxes. Taking (2, 2) through (2, 3) leaves (2, 4) and (2, 6) with three
// sides each, sharing (2, 5).
const BoardGrid kThreeSecondHit = Grid({",-,-,-,", "!,.,.,!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
// The run of three goes (6, 2), (6, 4), (4, 4) and leaves by the inner edge (4, 5). Claiming (6,
// 2) draws (6, 3), and the next edge along the run is (5, 4).
const BoardGrid kThreeNoHit = Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!,.,.", ",-,.,.,", "!,.,!,.", ",-,-,.,"});
const BoardGrid kFourCorridor = Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!,!,!,.", ",.,.,.,", "!,!,!,.", ",.,.,.,"});
// Four boxes in a closed U, linked by (5, 2), (6, 3) and (5, 4); the middle link is the pattern
// edge.
const BoardGrid kFourSacrifice = Grid({",.,.,.,", ".,.,.,.", ",-,-,.,", "!,!,!,.", ",.,.,.,", "!,.,!,.", ",-,-,.,"});
const BoardGrid kFourHitAfterOne = Grid({",-,.,-,", "!,.,.,!", ",-,.,-,", ".,.,.,.", ",.,-,-,", ".,!,.,!", ",.,.,-,"});
const BoardGrid kFourHitAfterTwo = Grid({",.,.,.,", "!,!,!,.", ",-,.,.,", ".,!,!,.", ",-,-,.,", ".,.,.,.", ",.,.,.,"});
// Four separate boxes, each open only to the border, so no two of them ever share their last side.
const BoardGrid kFourNoHit = Grid({",.,.,.,", "!,!,!,!", ",-,.,-,", ".,.,.,.", ",-,.,-,", "!,!,!,!", ",.,.,.,"});
const BoardGrid kFive = Grid({",-,-,-,", "!,.,.,!", ",-,-,.,", ".,.,!,!", ",.,.,.,", ".,.,!,!", ",.,.,-,"});
const BoardGrid kOne = Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});

TEST(ReplyAnalysis, HandsOnWhatEachCountOfOfferedBoxesCallsFor) {
  // clang-format off
  const ReplyCase cases[] = {
      {"nothing on offer", Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), 0, -1,
       false, Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}), {0, 0}},
      {"one box on offer", kOne, 1, -1, false, kOne, {0, 0}},
      {"five boxes on offer: only the count", kFive, 5, -1, false, kFive, {0, 0}},
      {"two, and (1, 2) makes a pair sharing (2, 3)", kTwoWithHit, 2, -1, false, kTwoWithHit, {2, 3}},
      {"two, and no border edge makes a pair", kTwoWithoutHit, 2, 0, false, kTwoWithoutHit, {4, 5}},
      {"three, the first probe hits", kThreeFirstHit, 3, -1, false, kThreeFirstHit, {2, 3}},
      {"three, the probe hits after one side, which is taken back", kThreeSecondHit, 3, -1, false, kThreeSecondHit,
       {2, 5}},
      {"three, no probe hits: the first box's fourth side stays drawn", kThreeNoHit, 3, -1, false,
       Grid({",.,.,.,", ".,.,.,.", ",.,-,.,", ".,!,.,.", ",-,.,.,", "!,!,!,.", ",-,-,.,"}), {5, 4}},
      {"four in the first corridor layout", kFourCorridor, 4, -1, false, kFourCorridor, {5, 2}},
      {"four in the first sacrifice layout", kFourSacrifice, 4, 0, true, kFourSacrifice, {2, 5}},
      {"four, a hit after one side, taken back", kFourHitAfterOne, 4, -1, false, kFourHitAfterOne, {6, 5}},
      {"four, a hit after two sides, both taken back", kFourHitAfterTwo, 4, -1, false, kFourHitAfterTwo, {3, 4}},
      {"four, no hit: two sides stay drawn", kFourNoHit, 4, -1, false,
       Grid({",-,.,-,", "!,!,!,!", ",-,.,-,", ".,.,.,.", ",-,.,-,", "!,!,!,!", ",.,.,.,"}), {7, 6}},
  };
  // clang-format on
  for (const ReplyCase& c : cases) {
    GameState s;
    s.board = c.board;
    // The outputs start with values that no case expects, and the pending flag starts as the
    // opposite of its expected value. A result that the stage forgot to write would therefore show
    // up, including the chain row that must return to 0.
    s.allowSacrifice = 7;
    s.chainMoveRow = 9;
    bool sacrificePending = !c.sacrificePending;
    ReplyAnalysis(s, sacrificePending);
    EXPECT_EQ(s.offeredBoxes, c.offered) << c.what;
    EXPECT_EQ(s.allowSacrifice, c.allowSacrifice) << c.what;
    EXPECT_EQ(sacrificePending, c.sacrificePending) << c.what;
    EXPECT_EQ(s.board, c.after) << c.what << "\n" << test::Picture(s.board);
    EXPECT_EQ((CellPos{s.chainMoveRow, s.chainMoveCol}), c.chain) << c.what;
  }
}

// These are the fields DecisionMoves uses for its pattern move: it restores savedBoard and draws
// the edge at patternRow and patternCol. The copy must therefore hold the position before any box
// is claimed.
TEST(ReplyAnalysis, ASacrificeLayoutSavesTheBoardAndNamesItsEdge) {
  GameState s;
  s.board = kFourSacrifice;
  bool sacrificePending = false;
  ReplyAnalysis(s, sacrificePending);
  EXPECT_TRUE(sacrificePending);
  EXPECT_EQ(s.savedBoard, kFourSacrifice);
  EXPECT_EQ(s.patternRow, 6);
  EXPECT_EQ(s.patternCol, 3);
  EXPECT_TRUE(s.found);
  EXPECT_EQ(s.k, 7) << "the copy into savedBoard counts its rows with k";
}

TEST(ReplyAnalysis, ACorridorLayoutSkipsTheSacrificeTable) {
  GameState s;
  s.board = kFourCorridor;
  // The 4s are markers: the sacrifice table would overwrite them if it ran.
  s.patternRow = 4;
  s.patternCol = 4;
  bool sacrificePending = false;
  ReplyAnalysis(s, sacrificePending);
  EXPECT_FALSE(sacrificePending);
  EXPECT_EQ(s.patternRow, 4) << "MatchSacrificePatterns did not run";
  // Six slashes with nothing between them are seven empty rows, so savedBoard was never written.
  EXPECT_EQ(JoinedRows(s.savedBoard), "//////");
}

TEST(ReplyAnalysis, TheSecondSideIsTakenFromTheGridTheProbeLeft) {
  GameState s;
  s.board = kFourNoHit;
  bool sacrificePending = false;
  ReplyAnalysis(s, sacrificePending);
  // The first side (1, 2) completed the box at (2, 2); the probe's last trial, (6, 7), was
  // already drawn, so the grid it left is a copy of board and the second take is (1, 6).
  EXPECT_EQ((CellPos{s.keptRow, s.keptCol}), (CellPos{1, 2}));
  // The kept pair holds the first side taken and the taken pair the latest one, so after two takes
  // they differ.
  EXPECT_EQ((CellPos{s.takenRow, s.takenCol}), (CellPos{1, 6}));
  EXPECT_EQ(s.probeResult, 0);
}

TEST(ReplyAnalysis, CountsTheOfferWithLabelsOnAFreshRegionGrid) {
  GameState s;
  s.board = kThreeSecondHit;
  // The leftover 7 in box (2, 2) must not survive. The three linked boxes all receive label 1,
  // while the open edges (2, 3) and (2, 5) stay undrawn in the region grid.
  s.regionBoard = Grid({",.,.,.,", ".7.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  bool sacrificePending = false;
  ReplyAnalysis(s, sacrificePending);
  EXPECT_EQ(s.regionBoard, Grid({",-,-,-,", "!1.1.1!", ",-,-,-,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
  EXPECT_EQ(s.edgeNo, 0);
}

}  // namespace
}  // namespace vexa
