// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "invariants.h"
#include "support/board_picture.h"

namespace vexa::soak {
namespace {

using test::EmptyBoard;
using test::Grid;

// Presses at the centres of the hit areas of (2, 1), (2, 3), (1, 2) and (1, 4), and one on the
// border of the area of (1, 2).
constexpr Event kPressLeftOfFirstBox{EventKind::Press, 315, 1300};
constexpr Event kPressRightOfFirstBox{EventKind::Press, 1605, 1300};
constexpr Event kPressTopOfFirstBox{EventKind::Press, 960, 700};
constexpr Event kPressSecondTop{EventKind::Press, 2250, 700};
// The area of (1, 2) begins just beyond x = 420: the last test finds the edge at 420.5 and nothing
// at 420.
constexpr Event kPressOnABorder{EventKind::Press, 420, 700};

// Box (2, 2) has its top (1, 2) and its bottom (3, 2) drawn.
const BoardGrid kTwoSides = Grid({",-,.,.,", ".,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"});

// Builds what one event showed, with the defaults of a game in progress. Beeps and the turn's
// analysis data keep their initial values; a test that depends on them sets them afterwards.
Observation Seen(Event event, const BoardGrid& before, const BoardGrid& after, int moves = 3) {
  Observation o;
  o.event = event;
  o.before = before;
  o.after = after;
  // "Pass" counts as enabled before and after exactly when no move has been made. A case in which
  // the button changes during the event has to overwrite one of the two.
  o.passBefore = moves == 0;
  o.passAfter = moves == 0;
  // The grid has 24 edges, 12 in each direction, and a move draws at least one. A game therefore
  // cannot reach 25 moves, which one row uses to break the rule on the game's end.
  o.movesSinceNewGame = moves;
  return o;
}

// The empty name stands for a verdict without a broken rule, so accepted and refused cases can
// share one column of the tables.
std::string BrokenName(const Verdict& verdict) { return verdict.broken ? verdict.broken->invariant : ""; }

// In the pictures "." is a free edge, "-" and "!" are drawn horizontal and vertical edges, "#"
// marks a box of the human and "@" one of the computer. A row names the one rule its boards are
// meant to break. For "turn-edges-order" the human draws (2, 1), which leaves box (2, 2) with
// three sides; the computer then draws (7, 4) and (7, 6), neither completing a box, where one such
// edge is the limit.
TEST(Invariants, EachRuleCatchesTheBoardThatBreaksIt) {
  struct Case {
    const char* what;
    // The boards before and after are all the rule check gets to see of the turn, so the order of
    // the computer's edges has to be worked out from their difference.
    Observation seen;
    const char* broken;  // "" when every rule holds
  };
  // The human draws (2, 1); the computer takes (2, 2) with (2, 3) and plays (7, 6).
  const BoardGrid taken = Grid({",-,.,.,", "!@!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"});
  // clang-format off
  const Case cases[] = {
      {"a box taken, then one more edge", Seen(kPressLeftOfFirstBox, kTwoSides, taken), ""},
      {"no box taken, two edges that complete nothing",
       Seen(kPressLeftOfFirstBox, kTwoSides, Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,-,-,"})),
       "turn-edges-order"},
      {"the human's box changes owner",
       Seen(kPressSecondTop, Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
            Grid({",-,-,.,", "!@!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})),
       "box-owner-kept"},
      {"a drawn edge is free again",
       Seen(kPressRightOfFirstBox, kTwoSides, Grid({",-,.,.,", ".,!,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"})),
       "edge-kept"},
      {"a box marked with three sides drawn",
       Seen(kPressRightOfFirstBox, kTwoSides, Grid({",-,.,.,", ".@!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})),
       "claimed-box-sides"},
      {"a box with four sides and no owner",
       Seen(kPressLeftOfFirstBox, kTwoSides, Grid({",-,.,.,", "!,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})),
       "complete-box-owned"},
      {"a vertical mark in a horizontal edge",
       Seen(kPressLeftOfFirstBox, kTwoSides, Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,!,"})),
       "cell-mark"},
      {"a simulation's mark left in a box",
       Seen(kPressLeftOfFirstBox, kTwoSides, Grid({",-,.,.,", "!%!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})),
       "cell-mark"},
      {"the pressed edge is not drawn",
       Seen(kPressLeftOfFirstBox, kTwoSides, Grid({",-,.,.,", ".,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"})),
       "press-draws"},
      {"a press on a border moves nothing", Seen(kPressOnABorder, kTwoSides, kTwoSides), ""},
      {"a press on a border draws the edge",
       Seen(kPressOnABorder, EmptyBoard(), Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"})),
       "press-miss"},
      {"a paint changes the board", Seen({EventKind::Paint}, kTwoSides, taken), "paint"},
      {"\"New game\" leaves edges drawn", Seen({EventKind::NewGame}, kTwoSides, kTwoSides, 0), "new-game"},
      {"\"New game\" shows the empty board", Seen({EventKind::NewGame}, kTwoSides, EmptyBoard(), 0), ""},
      {"the human's edge completes a box: the human's, and no answer", Seen(kPressLeftOfFirstBox,
       Grid({",-,.,.,", ".,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})), ""},
      {"the human's box taken by the computer", Seen(kPressLeftOfFirstBox,
       Grid({",-,.,.,", ".,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!@!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})), "human-box"},
      {"the computer answers the human's box", Seen(kPressLeftOfFirstBox,
       Grid({",-,.,.,", ".,!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       Grid({",-,.,.,", "!#!,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"})), "human-box"},
      {"a 25th move", Seen(kPressLeftOfFirstBox, kTwoSides, taken, 25), "game-ends"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(BrokenName(CheckEvent(c.seen)), c.broken) << c.what;
}

// Pairs of rows share their boards and differ in the beeps alone, so the count decides the
// verdict: a press on a drawn edge needs two, the end of the game ten.
TEST(Invariants, BeepsAndThePassButtonFollowTheGame) {
  const BoardGrid full = Grid({",-,-,-,", "!#!#!@!", ",-,-,-,", "!@!@!@!", ",-,-,-,", "!#!#!#!", ",-,-,-,"});
  // The full board without its last box: (6, 7) is free and box (6, 6) has no owner. Pressing that
  // edge completes the box for the human and ends the game, so no answer by the computer is
  // expected.
  const BoardGrid lastBoxFree = Grid({",-,-,-,", "!#!#!@!", ",-,-,-,", "!@!@!@!", ",-,-,-,", "!#!#!,.", ",-,-,-,"});
  struct Case {
    const char* what;
    Observation seen;
    int beeps;
    const char* broken;
  };
  const Event pressLastSide{EventKind::Press, 4185, 3700};  // (6, 7)
  const Case cases[] = {
      {"a press on a drawn edge beeps twice", Seen(kPressTopOfFirstBox, kTwoSides, kTwoSides), 2, ""},
      {"a press on a drawn edge beeps once", Seen(kPressTopOfFirstBox, kTwoSides, kTwoSides), 1, "press-refused"},
      {"a press that selects nothing beeps", Seen(kPressOnABorder, kTwoSides, kTwoSides), 2, "press-miss"},
      {"the last box ends the game with ten beeps", Seen(pressLastSide, lastBoxFree, full, 20), 10, ""},
      {"the last box without the beeps", Seen(pressLastSide, lastBoxFree, full, 20), 0, "end-beeps"},
      {"a paint of the finished board beeps ten times", Seen({EventKind::Paint}, full, full, 20), 10, ""},
      {"a paint of a board in play beeps", Seen({EventKind::Paint}, kTwoSides, kTwoSides), 10, "end-beeps"},
  };
  for (const Case& c : cases) {
    // The table is const and Seen takes no beeps, so the count is set on a copy.
    Observation o = c.seen;
    o.beeps = c.beeps;
    EXPECT_EQ(BrokenName(CheckEvent(o)), c.broken) << c.what;
  }

  Observation stillEnabled =
      Seen(kPressLeftOfFirstBox, EmptyBoard(),
           Grid({",.,.,.,", "!,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"}), 1);
  // With one move made Seen has already recorded the button as disabled; this is the single value
  // that breaks a rule. The boards themselves show a proper first turn, (2, 1) by the human and
  // (7, 6) by the computer.
  stillEnabled.passAfter = true;
  EXPECT_EQ(BrokenName(CheckEvent(stillEnabled)), "pass-button") << "the first move leaves \"Pass\" enabled";
}

TEST(Invariants, PassDrawsOneEdgeOnTheEmptyBoardAndADisabledButtonNothing) {
  const BoardGrid oneEdge = Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"});
  const BoardGrid twoEdges = Grid({",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,-,"});
  // The move count is 1 in all four calls, so "Pass" is disabled afterwards; the calls vary the
  // boards and whether the button was enabled before the click.
  auto pass = [](const BoardGrid& before, const BoardGrid& after, bool enabled) {
    Observation o = Seen({EventKind::Pass}, before, after, 1);
    // Seen would record the button as disabled before the click, since a move has been made by the
    // end of it.
    o.passBefore = enabled;
    return CheckEvent(o);
  };
  EXPECT_EQ(BrokenName(pass(EmptyBoard(), oneEdge, true)), "");
  // The computer answers a pass with one edge; here both (1, 2) and (7, 6) have appeared.
  EXPECT_EQ(BrokenName(pass(EmptyBoard(), twoEdges, true)), "pass");
  // One edge is added here as well, (1, 2). The rule breaks because (7, 6) was already drawn while
  // the button was still enabled.
  EXPECT_EQ(BrokenName(pass(oneEdge, twoEdges, true)), "pass") << "enabled on a board with an edge";
  EXPECT_EQ(BrokenName(pass(oneEdge, oneEdge, false)), "") << "a disabled button takes no click";
}

// The design's own exceptions to the order of the turn's edges, each accepted in its exact cells
// only.
TEST(Invariants, TheReplyAnalysisSecondSideIsAcceptedOnlyWithFourBoxesOnOfferAndInItsCell) {
  // The turn added (7, 2) and (7, 6), neither completing a box.
  const BoardGrid after = Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",-,.,-,"});
  struct Case {
    const char* what;
    // The number of boxes on offer and the cell of the reply analysis's side, as the game's state
    // reports them after the turn.
    int offered;
    CellPos side;
    const char* broken;
  };
  const Case cases[] = {
      {"four on offer, the side drawn by the reply analysis", 4, {7, 2}, ""},
      {"three on offer", 3, {7, 2}, "turn-edges-order"},
      {"four on offer, the analysis's side elsewhere", 4, {5, 2}, "turn-edges-order"},
  };
  for (const Case& c : cases) {
    // The boards are the same in all rows and break the order of edges by themselves; the turn's
    // data alone decides whether that is accepted.
    Observation o = Seen(kPressLeftOfFirstBox, kTwoSides, after);
    o.turn.offeredBoxes = c.offered;
    o.turn.replySide = c.side;
    const Verdict verdict = CheckEvent(o);
    EXPECT_EQ(BrokenName(verdict), c.broken) << c.what;
    // An accepted exception is listed in the verdict, so a turn let through by it can be told from
    // one that kept the order.
    if (!verdict.broken) {
      EXPECT_EQ(verdict.accepted, std::vector{Accepted::ReplySideCompletesNothing}) << c.what;
    }
  }

  // A third edge that completes nothing is one too many even so.
  Observation three = Seen(kPressLeftOfFirstBox, kTwoSides,
                           Grid({",-,.,.,", "!,.,.,.", ",-,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",-,-,-,"}));
  // The values are the boxes on offer, the decision flag, the chain step's edge and the reply
  // side. (7, 2), (7, 4) and (7, 6) were added: the reply side accounts for the first and the
  // turn's ordinary last edge for another, which leaves one too many.
  three.turn = {4, false, {}, {7, 2}};
  EXPECT_EQ(BrokenName(CheckEvent(three)), "turn-edges-order");
}

TEST(Invariants, TheChainStepsEdgeCountsAsDrawnWhenTheChainStepShows) {
  // Boxes (2, 2), (2, 4), (2, 6) and (4, 6) in a chain; the human closes (2, 1), the computer
  // takes all four and gives back (2, 4) and (2, 6) by freeing (2, 5) between them. What is left
  // of its edges, (2, 3), (3, 6) and (5, 6), completes only (2, 2) one after the other.
  // clang-format off
  const BoardGrid before = Grid({",-,-,-,", ".,.,.,!", ",-,-,.,", ".,.,!,!", ",.,.,.,", ".,.,.,.", ",.,.,.,"});
  const BoardGrid after  = Grid({",-,-,-,", "!@!,.,!", ",-,-,-,", ".,.,!@!", ",.,.,-,", ".,.,.,.", ",.,.,.,"});
  // clang-format on
  Observation o = Seen(kPressLeftOfFirstBox, before, after);
  // Counting the free edge (2, 5) as drawn restores the order: (2, 3) completes (2, 2), (2, 5)
  // completes (2, 4), (3, 6) completes (2, 6) and (5, 6) completes (4, 6). Without it (3, 6)
  // completes nothing, although another edge follows.
  o.turn = {4, true, {2, 5}, {}};
  Verdict verdict = CheckEvent(o);
  EXPECT_EQ(BrokenName(verdict), "");
  EXPECT_EQ(verdict.accepted, std::vector{Accepted::ChainStepBreaksTurnOrder});
  // The question can also be put directly, apart from a full check of the event.
  EXPECT_TRUE(ChainStepShown(o));

  // The boards stay as they are, so what is withdrawn is just the state's sign that a chain step
  // took place.
  o.turn.decisionFlag = false;
  EXPECT_EQ(BrokenName(CheckEvent(o)), "turn-edges-order") << "no chain step in the state";
  // The flag is set again, so the edge is the reason for the refusal. (4, 5) is drawn both before
  // and after, and counting it as drawn adds nothing that could mend the order.
  o.turn = {4, true, {4, 5}, {}};
  EXPECT_EQ(BrokenName(CheckEvent(o)), "turn-edges-order") << "a chain edge that is drawn";
}

// The points lie in the middle of the areas, just inside their borders and on them, since an area
// does not include its border.
TEST(Invariants, EdgeUnderFindsTheOpenHitAreas) {
  EXPECT_EQ(EdgeUnder(960, 700), (CellPos{1, 2}));
  EXPECT_EQ(EdgeUnder(420.5, 600.5), (CellPos{1, 2}));
  EXPECT_EQ(EdgeUnder(315, 1300), (CellPos{2, 1}));
  // Just inside the far corner of the area, as the point before it is just inside the near one.
  EXPECT_EQ(EdgeUnder(4289.9, 4199.9), (CellPos{6, 7}));
  EXPECT_EQ(EdgeUnder(420, 700), std::nullopt) << "on the border";
  EXPECT_EQ(EdgeUnder(320, 700), std::nullopt) << "on a corner point";
  // The x is that of (1, 2) and the y that of (2, 1), so each coordinate alone would fit an edge;
  // together they fall in box (2, 2).
  EXPECT_EQ(EdgeUnder(960, 1300), std::nullopt) << "inside a box";
}

}  // namespace
}  // namespace vexa::soak
