// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/away_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

// What the window is told, in order: 'h' hidden, 's' shown, 'a' a frame asked for at a time in
// ms, 'f' a frame answered at a time. After each 's' and 'f', what the watch says: "back" (the
// window came back, and a finished game sounds its end again), "again" (ask for another frame),
// or "-".
struct Told {
  char what;
  long long atMs = 0;
};
struct Case {
  const char* name;
  std::vector<Told> told;
  std::vector<std::string> said;
};

std::vector<std::string> Tell(const std::vector<Told>& told) {
  AwayWatch watch;
  std::vector<std::string> said;
  for (const Told& t : told) {
    if (t.what == 'h') watch.Hidden();
    if (t.what == 'a') watch.AskFrame(t.atMs);
    if (t.what == 's') said.push_back(watch.Shown() ? "back" : "-");
    if (t.what == 'f') {
      switch (watch.FrameAnswered(t.atMs)) {
        case AwayWatch::Next::kNothing: said.push_back("-"); break;
        case AwayWatch::Next::kAskAgain: said.push_back("again"); break;
        case AwayWatch::Next::kCameBack: said.push_back("back"); break;
      }
    }
  }
  return said;
}

TEST(AwayWatch, OnWaylandFramesTellOfAnAbsenceOnce) {
  const std::vector<Case> cases = {
      {"minimised and restored: no frame until the restore",
       {{'a', 0}, {'f', 5000}, {'a', 5000}, {'f', 5016}, {'a', 6000}, {'f', 6016}},
       {"again", "back", "-"}},
      {"covered and uncovered on a compositor that goes on answering",
       {{'a', 0}, {'f', 16}, {'a', 1000}, {'f', 1016}},
       {"-", "-"}},
      {"frames throttled to one a second while hidden, shown between two",
       {{'a', 0},
        {'f', 1000},
        {'a', 1000},
        {'f', 2000},
        {'a', 2000},
        {'f', 3000},
        {'a', 3000},
        {'f', 3300},
        {'a', 3300},
        {'f', 3316}},
       {"again", "again", "again", "back", "-"}},
      {"frames throttled, shown as one answer is due: the next one tells",
       {{'a', 0},
        {'f', 1000},
        {'a', 1000},
        {'f', 2000},
        {'a', 2000},
        {'f', 2700},
        {'a', 2700},
        {'f', 2716},
        {'a', 4000},
        {'f', 4016}},
       {"again", "again", "again", "back", "-"}},
      {"a frame answered late by a loaded compositor", {{'a', 0}, {'f', 499}, {'a', 500}, {'f', 516}}, {"-", "-"}},
      {"a frame answered after the bound is an absence",
       {{'a', 0}, {'f', 500}, {'a', 500}, {'f', 510}},
       {"again", "back"}},
      // The lock screen hides every window and the compositor answers none of its frames; once
      // unlocked the window is painted again, so a finished game sounds its end again, as after
      // a restore.
      {"the screen locked and unlocked", {{'a', 0}, {'f', 60000}, {'a', 60000}, {'f', 60016}}, {"again", "back"}},
      {"an answer nothing asked for", {{'f', 100}, {'a', 200}, {'f', 216}}, {"-", "-"}},
      {"asked twice before an answer: the first ask is timed",
       {{'a', 0}, {'a', 400}, {'f', 600}, {'a', 600}, {'f', 616}},
       {"again", "back"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tell(c.told), c.said) << c.name;
}

TEST(AwayWatch, HiddenAndShownAsTheDisplaySaysIt) {
  const std::vector<Case> cases = {
      {"hidden and shown", {{'h'}, {'s'}}, {"back"}},
      {"shown, never hidden: an exposure on X as the window is uncovered", {{'s'}, {'s'}}, {"-", "-"}},
      {"hidden twice, shown twice: once", {{'h'}, {'h'}, {'s'}, {'s'}}, {"back", "-"}},
      {"hidden: a frame answered at once does not bring it back", {{'h'}, {'a', 0}, {'f', 10}, {'s'}}, {"-", "back"}},
      {"hidden and shown while a frame is unanswered: the showing counts, once",
       {{'a', 0}, {'h'}, {'s'}, {'f', 700}, {'a', 700}, {'f', 716}},
       {"back", "-", "-"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tell(c.told), c.said) << c.name;
}

}  // namespace
}  // namespace vexa
