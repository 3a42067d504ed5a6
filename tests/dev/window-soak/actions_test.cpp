// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "actions.h"

#include <gtest/gtest.h>

namespace vexa::window_soak {
namespace {

// Every action the monkey logs reads back as the action it did, so that --replay does it again.
TEST(Actions, EachLineOfTheLogReadsBackAsItsAction) {
  // Each row spells out the whole action, including the fields its line does not give: those must
  // come back as zero, and the button as 1. So "cover 50" expects position (0, 0), button 1,
  // keysym 0 and 50 ms. The first row also shows that the note in brackets after a press is
  // skipped.
  const struct {
    const char* line;
    ActionKind kind;
    int x, y, button;
    // The log writes keysyms in decimal: 65289 in the line is 0xff09 here.
    std::uint32_t keysym;
    int ms;
  } cases[] = {
      {"press 64 46 1 (button 1 on free edge 0 at (64, 46))", ActionKind::Press, 64, 46, 1, 0, 0},
      {"press 150 15 3", ActionKind::Press, 150, 15, 3, 0, 0},
      {"key 32", ActionKind::Key, 0, 0, 1, 32, 0},
      {"key 65289", ActionKind::Key, 0, 0, 1, 0xff09, 0},
      {"minimise 2329", ActionKind::Minimise, 0, 0, 1, 0, 2329},
      {"cover 50", ActionKind::Cover, 0, 0, 1, 0, 50},
      {"beside 0", ActionKind::Beside, 0, 0, 1, 0, 0},
      {"server stop", ActionKind::ServerStop, 0, 0, 1, 0, 0},
      {"server resume", ActionKind::ServerResume, 0, 0, 1, 0, 0},
      {"server kill", ActionKind::ServerKill, 0, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<Action> action = ParseAction(c.line);
    ASSERT_TRUE(action) << c.line;
    EXPECT_EQ(action->kind, c.kind) << c.line;
    EXPECT_EQ(action->press.x, c.x) << c.line;
    EXPECT_EQ(action->press.y, c.y) << c.line;
    EXPECT_EQ(action->press.button, c.button) << c.line;
    EXPECT_EQ(action->keysym, c.keysym) << c.line;
    EXPECT_EQ(action->ms, c.ms) << c.line;
    // Written again, it reads back the same.
    const std::optional<Action> again = ParseAction(Describe(*action));
    ASSERT_TRUE(again) << Describe(*action);
    // The two descriptions are compared with each other and not with the row's line, which may
    // lack the note that Describe adds.
    EXPECT_EQ(Describe(*again), Describe(*action));
  }
}

TEST(Actions, ALineThatIsNoActionIsRefused) {
  for (const char* line :
       {"", "# a comment", "press", "press 1 2", "press 1 2 4", "press a b 1", "key", "key 0", "key -5", "minimise",
        "minimise -1", "minimise 60001", "cover x", "server", "server pause", "jump 3"}) {
    // The refused lines sit beside accepted ones: button 4 against 1 and 3, "press 1 2" against a
    // full press, "minimise -1" against "beside 0".
    EXPECT_FALSE(ParseAction(line)) << '"' << line << '"';
  }
}

}  // namespace
}  // namespace vexa::window_soak
