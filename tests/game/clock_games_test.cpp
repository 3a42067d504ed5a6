// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/random_source.h"
#include "soak_session.h"
#include "support/limited_draws.h"

namespace vexa {
namespace {

// Every loop of the game that draws edges, "Pass" and the computer's random safe edge, runs while
// a free safe edge exists, so each of its draws ends it with a chance of at least 1/25. Each loop
// draws one edge, so a board takes at most 24 loops and a game, with at most two new games, 72.
// More than 5,000 draws in one game would be fewer than 72 hits in 5,000 tries of chance 1/25
// (200 expected): 1.1e-26 a game, 2.1e-24 for the 200 games.
constexpr unsigned kGames = 200;
constexpr std::size_t kDrawsPerGame = 5000;

// The edge numbers, Int(25 r), that none of the draws gave, as "13 14 15".
std::string EdgesNeverDrawn(const std::vector<double>& draws) {
  std::array<bool, 25> drawn{};
  for (const double draw : draws) {
    if (draw >= 0 && draw < 1) drawn.at(static_cast<std::size_t>(std::floor(draw * 25))) = true;
  }
  std::string never;
  for (int n = 1; n <= 24; ++n) {
    if (!drawn.at(static_cast<std::size_t>(n))) never += " " + std::to_string(n);
  }
  return never;
}

// Whole games of vexa-soak's random player (presses, "Pass", paints, new games) on the game's own
// clock-seeded generator with no draw queued, every event checked against the rules a player
// relies on. A game ends within vexa-soak's bound of events and this test's bound of draws.
TEST(ClockRandom, WholeGamesOnTheClockSeededGeneratorEachEnd) {
  for (unsigned game = 0; game < kGames; ++game) {
    ClockRandom clock;
    test::LimitedDraws draws(clock, kDrawsPerGame);
    soak::Session session(draws);
    std::seed_seq eventSeed{16u, game};
    soak::EventSource events(eventSeed);
    const soak::GameResult result = soak::PlayGame(session, events, {}, "game " + std::to_string(game));
    ASSERT_FALSE(draws.Exceeded()) << "game " << game << ": a loop drawing edges did not end; never drawn:"
                                   << EdgesNeverDrawn(draws.Handed());
    ASSERT_FALSE(result.broken) << "game " << game << ": " << result.broken->invariant << ": " << result.broken->detail
                                << ", replay:\n"
                                << result.brokenScript;
    EXPECT_TRUE(session.Finished()) << "game " << game;
  }
}

}  // namespace
}  // namespace vexa
