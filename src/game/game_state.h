// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

#include "game/grid.h"
#include "game/one_char.h"

namespace vexa {

// Ten region sizes, slots numbered 1 to 10.
class RegionSizes {
 public:
  std::uint8_t& operator()(int slot) {
    assert(slot >= 1 && slot <= 10);
    return slots_[slot - 1];
  }
  std::uint8_t operator()(int slot) const {
    assert(slot >= 1 && slot <= 10);
    return slots_[slot - 1];
  }
  friend bool operator==(const RegionSizes&, const RegionSizes&) = default;

 private:
  std::array<std::uint8_t, 10> slots_{};
};

// All data of one game. Every procedure of the game works on the one GameState and takes
// nothing else: loop counters such as k and gridRow are shared, so a callee may move its
// caller's counter on purpose, and callers continue from what a callee leaves behind.
// At start-up every number is 0, every Boolean false and every text empty.
struct GameState {
  BoardGrid board;         // the live game
  BoardGrid trialBoard;    // scratch: trial edges and simulated captures
  BoardGrid patternBoard;  // the pattern template under test
  BoardGrid regionBoard;   // scratch: region labels in the box centres
  BoardGrid savedBoard;    // board saved and restored within one computer turn
  RegionSizes regionSizes;
  RegionSizes bestRegionSizes;

  bool found = false;  // the shared success flag
  std::uint8_t mover = 0;
  std::uint8_t moveMade = 0;
  bool unownedBoxFound = false;
  std::int16_t allowSacrifice = 0;  // -1 yes, 0 no
  std::uint8_t decisionFlag = 0;
  int safeMovesGone = 0;
  int probeResult = 0;

  int captureCount = 0;
  std::uint8_t offeredBoxes = 0;
  int bestCapture = 0;  // 55: an edge that gives nothing away exists
  int computerBoxes = 0;
  int claimedBoxes = 0;
  int regionLabel = 0;
  std::uint8_t bestRegionCount = 0;

  int k = 0;
  int tally = 0;
  int gridRow = 0;
  int gridCol = 0;
  int lineNo = 0;
  int segNo = 0;
  int edgeNo = 0;  // 1..24, 0 = none

  int bestRow = 0;
  int bestCol = 0;
  int firstTakenRow = 0;
  int firstTakenCol = 0;
  int lastTakenRow = 0;
  int lastTakenCol = 0;
  int splitRow = 0;
  int splitCol = 0;
  int patternRow = 0;
  std::uint8_t patternCol = 0;
  int altMoveRow = 0;
  int altMoveCol = 0;
  int freeSideRow = 0;
  int freeSideCol = 0;
  int chainMoveRow = 0;
  int chainMoveCol = 0;
  int takenRow = 0;
  int takenCol = 0;
  int keptRow = 0;
  std::uint8_t keptCol = 0;

  OneCharString cellChar;
  OneCharString centreChar;
  OneCharString sideLeft;
  OneCharString sideRight;
  OneCharString sideTop;
  OneCharString sideBottom;
  std::string ownerMark;

  int labelBoxes = 0;
  int sortPos = 0;
  std::uint8_t swapValue = 0;

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace vexa
