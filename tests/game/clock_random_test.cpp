// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "game/random_source.h"
#include "game/reset_game.h"

namespace vexa {
namespace {

// Four draws of 53 bits each. Two generators seeded with different values repeat each other's
// four draws with a chance of about 2^-212, so a failure here is never a coincidence.
std::array<double, 4> FourDraws(RandomSource& random) {
  std::array<double, 4> draws{};
  for (double& draw : draws) draw = random.Next();
  return draws;
}

// Returns once the system clock has moved on from the moment it was called.
void WaitForTheClockToMove() {
  const auto start = std::chrono::system_clock::now();
  while (std::chrono::system_clock::now() == start) {
  }
}

TEST(ClockRandom, GeneratorsSeededAtDifferentMomentsDrawDifferentSequences) {
  ClockRandom first;
  first.SeedFromClock();
  WaitForTheClockToMove();
  ClockRandom second;
  second.SeedFromClock();
  EXPECT_NE(FourDraws(first), FourDraws(second));
}

TEST(ClockRandom, ResetGameSeedsTheGameGeneratorFromTheClock) {
  GameState s;
  ClockRandom first;
  ResetGame(s, first);
  WaitForTheClockToMove();
  ClockRandom second;
  ResetGame(s, second);
  EXPECT_NE(FourDraws(first), FourDraws(second));
}

}  // namespace
}  // namespace vexa
