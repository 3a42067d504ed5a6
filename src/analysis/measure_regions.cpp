// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "analysis/measure_regions.h"

#include <string>

#include "game/box_scan.h"

namespace vexa {

namespace {

// Counts the boxes of regionBoard whose centre is the label digit of k into labelBoxes.
void CountLabelBoxes(GameState& s) {
  const std::string number = std::to_string(s.k);
  const std::string_view digit = std::string_view(number).substr(number.size() - 1);
  s.labelBoxes = 0;
  ForEveryBox(s, [&] {
    if (CentreOf(s, s.regionBoard) == digit) s.labelBoxes += 1;
  });
}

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
  s.k = 1;
  while (true) {
    CountLabelBoxes(s);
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
