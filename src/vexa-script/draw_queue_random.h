// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <deque>

#include "game/random_source.h"

namespace vexa {

// The script's draws first, in order; the clock-seeded generator once they are used up.
// Reseeding touches only the generator, never the queue.
class DrawQueueRandom final : public RandomSource {
 public:
  double Next() override;
  void SeedFromClock() override { fallback_.SeedFromClock(); }
  void Append(double draw) { queue_.push_back(draw); }

 private:
  std::deque<double> queue_;
  ClockRandom fallback_;
};

}  // namespace vexa
