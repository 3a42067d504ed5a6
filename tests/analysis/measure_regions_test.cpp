// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/measure_regions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/board_picture.h"

namespace vexa {
namespace {

using test::Grid;
using test::Sizes;
using test::SizesText;

// A board has nine boxes, so no region can have this size and the value can survive only if the
// sort moved nothing.
constexpr std::uint8_t kUntouchedSwap = 77;

// Slot n first receives the number of boxes labelled n, for labels 1 to 8, and the slots are then
// sorted. In the last case labels 1 and 3 give 1, 0, 2, which the sort turns into 2, 1, 0.
TEST(MeasureRegions, CountsEachLabelSortsLargestFirstAndCountsTheRegions) {
  struct Case {
    const char* what;
    BoardGrid regions;
    const char* sizes;
    int swapValue;  // the last size moved aside, kUntouchedSwap when nothing moved
    int regionCount;
    int firstZeroSlot;
  };
  // clang-format off
  const Case cases[] = {
      {"no labels: claimed and unclaimed boxes are not regions",
       Grid({",.,.,.,", ".#.@.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".@.#.,.", ",.,.,.,"}),
       "0 0 0 0 0 0 0 0 0 0", kUntouchedSwap, 0, 1},
      {"labels 1 on three boxes, 2 on one, 3 on two",
       Grid({",-,.,.,", "!1!1.3.", ",.,.,.,", ".1.2.3.", ",.,.,.,", ".#.@.,.", ",.,.,.,"}),
       "3 2 1 0 0 0 0 0 0 0", 1, 3, 4},
      {"nine single-box regions: the box labelled 9 is not counted",
       Grid({",.,.,.,", ".1.2.3.", ",.,.,.,", ".4.5.6.", ",.,.,.,", ".7.8.9.", ",.,.,.,"}),
       "1 1 1 1 1 1 1 1 0 0", kUntouchedSwap, 8, 9},
      {"sizes 1, 1, 4 become 4, 1, 1",
       Grid({",.,.,.,", ".1.2.3.", ",.,.,.,", ".3.3.3.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       "4 1 1 0 0 0 0 0 0 0", 1, 3, 4},
      {"sizes 2, 3 become 3, 2",
       Grid({",.,.,.,", ".1.1.2.", ",.,.,.,", ".2.2.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       "3 2 0 0 0 0 0 0 0 0", 2, 2, 3},
      {"sizes already in descending order stay as they are",
       Grid({",.,.,.,", ".1.1.1.", ",.,.,.,", ".1.2.2.", ",.,.,.,", ".2.3.3.", ",.,.,.,"}),
       "4 3 2 0 0 0 0 0 0 0", kUntouchedSwap, 3, 4},
      {"a missing label leaves a zero that the sort moves past",
       Grid({",.,.,.,", ".1.3.,.", ",.,.,.,", ".3.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}),
       "2 1 0 0 0 0 0 0 0 0", 1, 2, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.regionBoard = c.regions;
    // Every slot starts with a stale 9, so slots that no label reaches must be cleared too.
    s.regionSizes = Sizes({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    s.swapValue = kUntouchedSwap;
    MeasureRegions(s);
    EXPECT_EQ(SizesText(s.regionSizes), c.sizes);
    EXPECT_EQ(s.swapValue, c.swapValue);
    // These end values are the same for every board, whatever its labels; they are pinned because
    // they stay behind in the shared game state.
    EXPECT_EQ(s.k, 9);
    EXPECT_EQ(s.gridRow, 6);
    EXPECT_EQ(s.gridCol, 6);
    EXPECT_EQ(s.labelBoxes, 11);
    EXPECT_EQ(s.sortPos, 11);
    EXPECT_EQ(s.regionBoard, c.regions);

    s.tally = 0;
    // The count relies on the sort just done: with the zeros moved to the end, the first zero slot
    // comes right after the last region. Eight regions give tally 8 and k 9.
    CountRegions(s);
    EXPECT_EQ(s.tally, c.regionCount);
    EXPECT_EQ(s.k, c.firstZeroSlot);
  }
}

// Counting ends at the first zero, so unsorted sizes give too few: 2, 0, 3 counts as one region.
// With ten sizes and no zero, k stays at 10 and does not run on to 11.
TEST(CountRegions, StopsAtTheFirstZeroSlotOrRunsToTen) {
  struct Case {
    const char* what;
    RegionSizes sizes;
    int tally;
    int k;
  };
  // clang-format off
  const Case cases[] = {
      {"a zero in slot 2 hides the sizes after it", Sizes({2, 0, 3}), 1, 2},
      {"no zero slot at all", Sizes({5, 4, 3, 3, 2, 1, 1, 1, 1, 1}), 10, 10},
      {"a zero in slot 1", Sizes({0, 4}), 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.regionSizes = c.sizes;
    s.tally = 42;  // CountRegions clears it itself
    CountRegions(s);
    EXPECT_EQ(s.tally, c.tally);
    EXPECT_EQ(s.k, c.k);
  }
}

// The 7 in slot 10 stands behind eight zeros, so a copy that stopped at the first zero, as
// CountRegions does, would lose it. The old 4 in slot 2 must give way to a 0, or the kept list
// would mix two positions.
TEST(KeepRegionSizes, CopiesAllTenSlotsSoAShorterListOverwritesALongerOne) {
  GameState s;
  s.bestRegionSizes = Sizes({5, 4, 3, 3, 2, 1, 1, 1, 1, 1});
  s.regionSizes = Sizes({2, 0, 0, 0, 0, 0, 0, 0, 0, 7});
  KeepRegionSizes(s);
  EXPECT_EQ(SizesText(s.bestRegionSizes), "2 0 0 0 0 0 0 0 0 7");
  EXPECT_EQ(SizesText(s.regionSizes), "2 0 0 0 0 0 0 0 0 7");
  EXPECT_EQ(s.k, 10);
}

}  // namespace
}  // namespace vexa
