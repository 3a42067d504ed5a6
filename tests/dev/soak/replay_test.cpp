// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "script_runner.h"
#include "soak_session.h"

namespace vexa::soak {
namespace {

// Runs a script through vexa-script's reader; the state it ends in.
GameState Replayed(const std::string& script, std::string& errors) {
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(out, err);
  runner.Start();
  std::istringstream lines(script);
  // Lines go in one by one in script order, because each one acts on the state the earlier lines
  // left in the runner.
  for (std::string line; std::getline(lines, line);) runner.RunLine(line);
  errors = err.str();
  return runner.State();
}

TEST(SoakReplay, AGamesScriptBringsVexaScriptToTheSameState) {
  for (unsigned game = 0; game < 40; ++game) {
    // Draws and events get separate seeds, differing only in the last number, so the two
    // generators do not run in step. Both are fixed by the game number, so game 12 is the same
    // game on each run.
    std::seed_seq drawSeed{7u, game, 2u};
    std::seed_seq eventSeed{7u, game, 1u};
    Session session(drawSeed);
    EventSource events(eventSeed);
    const GameResult result = PlayGame(session, events, {}, "game");
    ASSERT_FALSE(result.broken) << result.brokenScript;
    std::string errors;
    EXPECT_TRUE(Replayed(session.ReplayScript({"game " + std::to_string(game)}), errors) == session.State())
        << "game " << game << "\n"
        << session.ReplayScript({});
    // Checked apart from the state, since a line the runner complained about could still leave the
    // right state behind.
    EXPECT_EQ(errors, "") << "game " << game;
  }
}

TEST(SoakReplay, GamesInOneWindowMakeOneScriptWithEachEventsDraws) {
  std::seed_seq drawSeed{3u};
  std::seed_seq eventSeed{4u};
  Session session(drawSeed);
  EventSource events(eventSeed);
  for (int game = 0; game < 10; ++game) {
    // The session starts ready for its first game, so only games 1 to 9 need a new one. It goes
    // through Apply like any other event, so that the one script covers all ten games.
    if (game > 0) session.Apply({EventKind::NewGame});
    ASSERT_FALSE(PlayGame(session, events, {}, "game").broken);
  }
  std::ostringstream script;
  session.WriteScript(script);
  std::string errors;
  EXPECT_TRUE(Replayed(script.str(), errors) == session.State());
  EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace vexa::soak
