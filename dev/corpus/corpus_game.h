// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "turn_branches.h"

namespace vexa::corpus {

// One event of a game as a script line, with the draws it used and whether the state follows.
struct ScriptEvent {
  std::string line;
  std::vector<double> draws;
  bool stateAfter = false;
};

// A whole game: "New game" first (except in a window's first game), then events until the nine
// boxes are claimed, and a few more now and then.
struct Game {
  std::string style;  // "random", "careful" or "mixed"
  std::vector<ScriptEvent> events;
  BranchCounts counts{};
  long turns = 0;
  GameState end;
  bool passEnabledAtEnd = false;

  // The game's draws and events, with "state" after every event that changed the game and
  // after one in eight others.
  void WriteScript(std::ostream& out) const;
};

// The position of one window between games, from its start (Load and the first paint).
class Window {
 public:
  Window();
  // A candidate game from the current position, its events drawn from seed; none when it does
  // not end within its event budget.
  std::optional<Game> Play(std::uint64_t seed, bool firstInWindow) const;
  // Goes on from the end of the game.
  void Keep(const Game& game);

 private:
  GameState state_;
  bool passEnabled_ = true;
};

}  // namespace vexa::corpus
