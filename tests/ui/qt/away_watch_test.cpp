// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/qt/away_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vexa {
namespace {

// What the window is told, in order, each at a time in ms: 'h' hidden, 'u' unexposed,
// 'b' shown or exposed again; the answers of the 'b's.
struct Case {
  const char* name;
  long long leastUnexposedMs;
  std::vector<std::pair<char, long long>> told;
  std::vector<bool> back;
};

TEST(AwayWatch, CountsAnAbsenceOnceAndNotAFrameAnsweredLate) {
  const std::vector<Case> cases = {
      {"never away", 500, {{'b', 0}, {'b', 10}}, {false, false}},
      {"hidden and shown, at once", 500, {{'h', 0}, {'b', 1}}, {true}},
      {"unexposed briefly: a frame answered late", 500, {{'u', 0}, {'b', 4}}, {false}},
      {"unexposed just short of the least time", 500, {{'u', 1000}, {'b', 1499}}, {false}},
      {"unexposed for the least time: minimised", 500, {{'u', 1000}, {'b', 1500}}, {true}},
      {"unexposed, then hidden: the hiding counts", 500, {{'u', 0}, {'h', 1}, {'b', 2}}, {true}},
      {"hidden, then unexposed", 500, {{'h', 0}, {'u', 1}, {'b', 2}}, {true}},
      {"the first unexposure is the one timed", 500, {{'u', 0}, {'u', 400}, {'b', 600}}, {true}},
      {"back twice: once", 500, {{'h', 0}, {'b', 1}, {'b', 2}}, {true, false}},
      {"a late frame, then an absence", 500, {{'u', 0}, {'b', 4}, {'u', 10}, {'b', 2000}}, {false, true}},
      {"on X every unexposure counts", 0, {{'u', 0}, {'b', 0}}, {true}},
  };
  for (const Case& c : cases) {
    AwayWatch watch(c.leastUnexposedMs);
    std::vector<bool> back;
    for (const auto& [what, atMs] : c.told) {
      if (what == 'h') watch.Hidden();
      if (what == 'u') watch.Unexposed(atMs);
      if (what == 'b') back.push_back(watch.Back(atMs));
    }
    EXPECT_EQ(back, c.back) << c.name;
  }
}

}  // namespace
}  // namespace vexa
