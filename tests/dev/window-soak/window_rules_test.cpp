// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "window_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "picture_text.h"

namespace vexa::window_soak {
namespace {

using test::FromText;

// clang-format off
const Picture kEmpty = FromText({"+ + + +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, true);
// Edges 1 (the top of box (1, 1)) and 13 (its left side) drawn.
const Picture kTwoBars = FromText({"+-+ + +", "|", "+ + + +", "", "+ + + +", "", "+ + + +"}, false);
// Box (1, 1) has three sides; its right side, edge 16, is free.
const Picture kThreeSides = FromText({"+-+ + +", "|", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// Bars 1, 4, 13 and 16 around an X. The second "|" of its row is at character 2, which FromText
// stores at 12 + 3 * 1 + 0 = 15, that is edge 16. Compared with kThreeSides, just that bar and the
// mark are new.
const Picture kBoxTaken = FromText({"+-+ + +", "|X|", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
const Picture kBoxTakenAsO = FromText({"+-+ + +", "|O|", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// Differs from kBoxTaken in the ink alone. As the picture after a press it breaks a rule whichever
// ink the mark had before: black may not turn blue, and blue may not stay.
const Picture kBoxTakenInBlue = FromText({"+-+ + +", "|x|", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// kBoxTaken, and the computer drew edge 2 as well.
const Picture kBoxTakenAndReply = FromText({"+-+-+ +", "|X|", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// Serves two cases that name different rules. Coming from kThreeSides, the press on edge 16
// completes the box, so the human's claim is missing. Coming from kTwoBars, the same press makes
// only a third side, so what is wrong is a box with four bars and no mark.
const Picture kFourBarsNoMark = FromText({"+-+ + +", "| |", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// The row ends after the X, so the right side, edge 16, reads as free and the mark stands on three
// bars.
const Picture kMarkWithoutBars = FromText({"+-+ + +", "|X", "+-+ + +", "", "+ + + +", "", "+ + + +"}, false);
// kTwoBars with edge 3 added by the press and edge 24 by the computer's reply.
const Picture kReplied = FromText({"+-+ +-+", "|", "+ + + +", "", "+ + + +", "      |", "+ + + +"}, false);
// kTwoBars with edge 13 gone.
const Picture kBarGone = FromText({"+-+ + +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, false);
// Right after "Pass" on the empty board, wrong after a press between the edges, which may draw
// nothing.
const Picture kOneBar = FromText({"+ +-+ +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, false);
// The same bar with "Pass" still enabled, which is allowed only while the board is empty.
const Picture kOneBarPassOn = FromText({"+ +-+ +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, true);
// An empty board is not enough after a new game: "Pass" has to be enabled again as well.
const Picture kEmptyPassOff = FromText({"+ + + +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, false);
// clang-format on

constexpr int kEdge1 = 0, kEdge2 = 1, kEdge3 = 2, kEdge4 = 3, kEdge13 = 12, kEdge16 = 15;

// Edges count from zero here, so edge 13 is passed as 12, and -1 stands for a press that is on no
// edge, such as "Pass" or a new game.
Press On(PressKind kind, int edge = -1) { return Press{kind, edge, 0, 0, 1}; }

// One press with the pictures before and after it, and the rule CheckPress should name.
struct Case {
  const char* name;
  Picture before;
  Press press;
  Picture after;
  const char* rule;  // "" when every rule holds
};

// Cases print as their names, in test listings and failures.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WindowRules : public testing::TestWithParam<Case> {};

// Some cases break more than one rule, so they also fix the order of the checks. In BarVanishes
// edge 13 is gone and the pressed edge 3 is not drawn either, yet "bars-stay" is expected and not
// "press-draws". MarkChangesLetter likewise puts "marks-stay" before "press-draws".
TEST_P(WindowRules, NamesTheFirstBrokenRule) {
  const Case& c = GetParam();
  const std::optional<Broken> broken = CheckPress(c.before, c.press, c.after);
  // No broken rule becomes "", the same text a case holds when every rule should hold, so one
  // comparison covers both kinds of case.
  EXPECT_EQ(broken ? broken->rule : "", c.rule) << (broken ? broken->detail : "") << "\nbefore:\n"
                                                << Describe(c.before) << "after:\n"
                                                << Describe(c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Presses, WindowRules, testing::Values(
    Case{"FreeEdgeAndAReply", kTwoBars, On(PressKind::FreeEdge, kEdge3), kReplied, ""},
    Case{"FreeEdgeLeftFree", kTwoBars, On(PressKind::FreeEdge, kEdge3), kTwoBars, "press-draws"},
    Case{"BarVanishes", kTwoBars, On(PressKind::FreeEdge, kEdge3), kBarGone, "bars-stay"},
    Case{"BoxCompletedIsTheHumans", kThreeSides, On(PressKind::FreeEdge, kEdge16), kBoxTaken, ""},
    Case{"BoxCompletedShowsO", kThreeSides, On(PressKind::FreeEdge, kEdge16), kBoxTakenAsO,
         "completed-box-is-the-humans"},
    Case{"ComputerMovesAfterTheHumansBox", kThreeSides, On(PressKind::FreeEdge, kEdge16), kBoxTakenAndReply,
         "completed-box-is-the-humans"},
    Case{"CompleteBoxLeftUnclaimed", kThreeSides, On(PressKind::FreeEdge, kEdge16), kFourBarsNoMark,
         "completed-box-is-the-humans"},
    Case{"MarkChangesLetter", kBoxTaken, On(PressKind::FreeEdge, kEdge3), kBoxTakenAsO, "marks-stay"},
    Case{"BlackMarkTurnsBlue", kBoxTaken, On(PressKind::DrawnEdge, kEdge1), kBoxTakenInBlue, "marks-stay"},
    Case{"BlueMarkTurnsBlack", kBoxTakenInBlue, On(PressKind::FreeEdge, kEdge2), kBoxTakenAndReply, ""},
    Case{"BlueMarkLeftBlue", kBoxTakenInBlue, On(PressKind::DrawnEdge, kEdge1), kBoxTakenInBlue, "marks-end-black"},
    Case{"DrawnEdgeChangesNothing", kTwoBars, On(PressKind::DrawnEdge, kEdge13), kTwoBars, ""},
    Case{"DrawnEdgeGetsAReply", kTwoBars, On(PressKind::DrawnEdge, kEdge13), kReplied, "nothing-changes"},
    Case{"NoEdgeChangesNothing", kTwoBars, On(PressKind::Between), kTwoBars, ""},
    Case{"NoEdgeDrawsOne", kEmpty, On(PressKind::Between), kOneBar, "nothing-changes"},
    Case{"PassDrawsOneEdge", kEmpty, On(PressKind::Pass), kOneBar, ""},
    Case{"PassDrawsTwo", kEmpty, On(PressKind::Pass), kTwoBars, "pass-draws-one-edge"},
    Case{"PassStaysEnabled", kEmpty, On(PressKind::Pass), kOneBarPassOn, "pass-draws-one-edge"},
    Case{"NewGameEmpties", kReplied, On(PressKind::NewGame), kEmpty, ""},
    Case{"NewGameKeepsABar", kReplied, On(PressKind::NewGame), kOneBarPassOn, "new-game-empty"},
    Case{"NewGameLeavesPassDisabled", kReplied, On(PressKind::NewGame), kEmptyPassOff, "new-game-empty"},
    Case{"MarkWithoutItsBars", kTwoBars, On(PressKind::FreeEdge, kEdge4), kMarkWithoutBars, "mark-needs-four-bars"},
    Case{"FourBarsWithoutMark", kTwoBars, On(PressKind::FreeEdge, kEdge16), kFourBarsNoMark, "four-bars-claimed"},
    Case{"PassEnabledWithABar", kEmpty, On(PressKind::FreeEdge, kEdge2), kOneBarPassOn, "pass-on-empty-board"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace vexa::window_soak
