// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/measure_regions.h"

#include <array>

#include "game/box_scan.h"

namespace vexa {

namespace {

// The number of boxes of regionBoard bearing each digit, counted in one scan of the nine boxes
// (which leaves gridRow and gridCol at 6, as a scan per label does).
std::array<int, 10> BoxesPerDigit(GameState& s) {
  std::array<int, 10> boxes{};
  ForEveryBox(s, [&] {
    const int digit = LabelDigit(CentreOf(s, s.regionBoard));
    if (digit >= 0) boxes[digit] += 1;
  });
  return boxes;
}

// The label digit of k: the last character of its decimal text.
int DigitOf(int k) { return k % 10; }

// Bubble sort, largest first: labelBoxes is the pass (2 to 11), sortPos walks from 10 down to
// the pass, and a strictly larger size moves one slot up through swapValue.
void SortRegionSizes(GameState& s) {
  s.labelBoxes = 1;
  while (s.labelBoxes < 11) {
    s.labelBoxes += 1;
    s.sortPos = 11;
    while (s.sortPos > s.labelBoxes) {
      s.sortPos -= 1;
      if (s.regionSizes(s.sortPos) > s.regionSizes(s.sortPos - 1)) {
        s.swapValue = s.regionSizes(s.sortPos - 1);
        s.regionSizes(s.sortPos - 1) = s.regionSizes(s.sortPos);
        s.regionSizes(s.sortPos) = s.swapValue;
      }
    }
  }
}

}  // namespace

void MeasureRegions(GameState& s) {
  s.k = 0;
  while (s.k < 10) {
    s.k += 1;
    s.regionSizes(s.k) = 0;
  }
  const std::array<int, 10> boxes = BoxesPerDigit(s);
  s.k = 1;
  while (true) {
    s.labelBoxes = boxes[DigitOf(s.k)];
    if (s.k > 8) break;  // label 9 is counted, not stored: k ends at 9
    s.regionSizes(s.k) = static_cast<std::uint8_t>(s.labelBoxes);
    s.k += 1;
  }
  SortRegionSizes(s);
}

void CountRegions(GameState& s) {
  s.tally = 0;
  s.k = 0;
  while (s.k < 10) {
    s.k += 1;
    if (s.regionSizes(s.k) == 0) break;
    s.tally += 1;
  }
}

void KeepRegionSizes(GameState& s) {
  s.k = 0;
  while (s.k < 10) {
    s.k += 1;
    s.bestRegionSizes(s.k) = s.regionSizes(s.k);
  }
}

}  // namespace vexa
