// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The computer's whole turn on three positions, each just after the human's edge. The turn reads
// and writes one GameState, so every iteration starts from a fresh copy of the position; the
// copy alone is measured too.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "turn/computer_turn.h"

namespace vexa::bench {
namespace {

// Early in a game: no box on offer, safe edges left; the turn checks that one exists and draws
// a random one.
const GameState kSafePhase = Position({",-,.,.,", ".,.,.,.", ",.,.,-,", ".,.,!,.", ",.,.,.,", "!,.,.,.", ",.,-,.,"});

// Every box has two sides drawn: no safe edge is left, so the give-away search tries every free
// edge twice and the turn plays the edge it keeps. In the first such turn the safe-edge gate
// has tried every free edge before; from then on the search runs alone.
GameState GiveAway(int safeMovesGone) {
  GameState s = Position({",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,", ".,.,.,.", ",-,-,-,"});
  s.safeMovesGone = safeMovesGone;
  return s;
}
const GameState kGiveAwayFirstTurn = GiveAway(0);
const GameState kGiveAway = GiveAway(1);

// The human's edge (2, 1) offers the chain (2, 2) (2, 4) (2, 6) (4, 6): the reply analysis tries
// both pattern tables, takes a box and probes the border edges; then the boxes are taken and,
// with no safe edge left, the gate and the search run.
const GameState kFourOffered = Position({",-,-,-,", "!,.,.,!", ",-,-,.,", ".,.,!,!", ",-,.,.,", ".,.,.,.", ",-,-,-,"});

// Checks once, before timing, that the position takes the path its name says.
bool TakesItsPath(const GameState& position, bool searched, int offered) {
  GameState s = position;
  CycleDraws draws;
  ComputerTurn(s, draws);
  return s.safeMovesGone == (searched ? 1 : 0) && s.offeredBoxes == offered && !(s.board == position.board);
}

void ComputerTurnOn(benchmark::State& state, const GameState& position, bool searched, int offered) {
  if (!TakesItsPath(position, searched, offered)) {
    state.SkipWithError("the position no longer takes the path it stands for");
    return;
  }
  CycleDraws draws;
  for (auto _ : state) {
    GameState s = position;
    draws.Restart();
    ComputerTurn(s, draws);
    benchmark::DoNotOptimize(s);
  }
}

void BM_ComputerTurn_SafePhase(benchmark::State& state) { ComputerTurnOn(state, kSafePhase, false, 0); }
void BM_ComputerTurn_GiveAwaySearch(benchmark::State& state) { ComputerTurnOn(state, kGiveAway, true, 0); }
void BM_ComputerTurn_GiveAwaySearchFirstTurn(benchmark::State& state) {
  ComputerTurnOn(state, kGiveAwayFirstTurn, true, 0);
}
void BM_ComputerTurn_FourBoxesOffered(benchmark::State& state) { ComputerTurnOn(state, kFourOffered, true, 4); }

void BM_CopyOfThePosition(benchmark::State& state) {
  for (auto _ : state) {
    GameState s = kGiveAway;
    benchmark::DoNotOptimize(s);
  }
}

BENCHMARK(BM_ComputerTurn_SafePhase);
BENCHMARK(BM_ComputerTurn_GiveAwaySearch);
BENCHMARK(BM_ComputerTurn_GiveAwaySearchFirstTurn);
BENCHMARK(BM_ComputerTurn_FourBoxesOffered);
BENCHMARK(BM_CopyOfThePosition);

}  // namespace
}  // namespace vexa::bench
