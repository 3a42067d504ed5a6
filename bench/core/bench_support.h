// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstddef>
#include <initializer_list>

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/reset_game.h"

namespace vexa::bench {

// The same twelve draws over and over, from the first again after Restart, so that every
// iteration of a benchmark does the same work.
class CycleDraws final : public RandomSource {
 public:
  double Next() override {
    static constexpr double kDraws[] = {0.3, 0.7, 0.11, 0.93, 0.45, 0.62, 0.08, 0.37, 0.81, 0.26, 0.55, 0.17};
    return kDraws[next_++ % (sizeof kDraws / sizeof kDraws[0])];
  }
  void SeedFromClock() override {}
  void Restart() { next_ = 0; }

 private:
  std::size_t next_ = 0;
};

// A game state after a new game, with board set to the seven rows given.
inline GameState Position(std::initializer_list<const char*> rows) {
  GameState s;
  CycleDraws draws;
  ResetGame(s, draws);
  int row = 0;
  for (const char* text : rows) SetRow(s.board, ++row, text);
  return s;
}

}  // namespace vexa::bench
