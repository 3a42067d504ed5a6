// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// DrawBoard into vexa-script's recording window: untraced, as vexa-script runs by default, and
// traced, with every operation formatted as its trace line.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench_support.h"
#include "recording_window.h"
#include "ui/draw_board.h"

namespace vexa::bench {
namespace {

// Half way through a game: eleven edges and two marks.
const GameState kMidGame = Position({",-,-,.,", "!#!,.,.", ",-,.,-,", ".,.,!@!", ",.,.,-,", ".,.,.,!", ",.,-,.,"});
// The finished board: nine marks, then ten beeps while the marks are printed again in blue.
const GameState kFinished = Position({",-,-,-,", "!#!#!@!", ",-,-,-,", "!@!@!@!", ",-,-,-,", "!#!#!#!", ",-,-,-,"});

void DrawInto(benchmark::State& state, const GameState& position, bool traced) {
  std::ostringstream trace;
  RecordingWindow window(trace);
  window.SetTracing(traced);
  GameState s = position;
  for (auto _ : state) {
    DrawBoard(s, window);
    window.TakeBeeps();
    trace.str("");
  }
}

void BM_DrawBoard_MidGame(benchmark::State& state) { DrawInto(state, kMidGame, false); }
void BM_DrawBoard_Finished(benchmark::State& state) { DrawInto(state, kFinished, false); }
void BM_DrawBoard_FinishedTraced(benchmark::State& state) { DrawInto(state, kFinished, true); }

BENCHMARK(BM_DrawBoard_MidGame);
BENCHMARK(BM_DrawBoard_Finished);
BENCHMARK(BM_DrawBoard_FinishedTraced);

}  // namespace
}  // namespace vexa::bench
