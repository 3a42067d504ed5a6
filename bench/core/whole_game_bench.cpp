// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// A whole game through the window's logic, as vexa-script plays it: start-up and the first
// paint, then presses on random free edges, each answered by the computer and followed by the
// drawing of the board, until every box is claimed. Each iteration is another random game.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "game/cells.h"
#include "game/random_source.h"
#include "recording_window.h"
#include "ui/board_geometry.h"
#include "ui/form1_events.h"

namespace vexa::bench {
namespace {

class SeededDraws final : public RandomSource {
 public:
  double Next() override { return UniformFromBits(engine_()); }
  void SeedFromClock() override {}

 private:
  std::mt19937_64 engine_{2026};
};

bool Finished(const BoardGrid& board) {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      if (CellAt(board, 2 * r, 2 * c) == kUnowned) return false;
    }
  }
  return true;
}

void BM_WholeRandomGame(benchmark::State& state) {
  const auto& areas = kEdgeAreas;
  std::mt19937_64 human{7};
  SeededDraws draws;
  std::ostream discard(nullptr);
  RecordingWindow window(discard);
  std::vector<const EdgeArea*> free;
  long moves = 0;
  for (auto _ : state) {
    Form1Events form(window, draws);
    form.Load();
    form.Paint();
    while (!Finished(form.State().board)) {
      free.clear();
      for (const EdgeArea& area : areas) {
        if (CellAt(form.State().board, area.cell.row, area.cell.col) == kFree) free.push_back(&area);
      }
      const Rect& bar = free[human() % free.size()]->bar;
      form.MouseDown(1, 0, (bar.x1 + bar.x2) / 2, (bar.y1 + bar.y2) / 2);
      ++moves;
    }
    window.TakeBeeps();
  }
  state.counters["moves/game"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_WholeRandomGame);

}  // namespace
}  // namespace vexa::bench
