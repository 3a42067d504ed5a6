// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/random_source.h"

namespace vexa::soak {

// The game's pseudo-random numbers from a seeded generator, each one kept as it is handed out so
// that a script can queue exactly the same draws. Mostly four-decimal values, which read well in
// a script, now and then a full-precision one or a value on a boundary of Int(25 * r). A new
// game's reseed leaves the sequence alone, as a script's draw queue does.
class RecordedDraws final : public RandomSource {
 public:
  explicit RecordedDraws(std::seed_seq& seed) : engine_(seed) {}

  double Next() override;
  void SeedFromClock() override {}

  const std::vector<double>& Handed() const { return handed_; }

 private:
  std::mt19937_64 engine_;
  std::vector<double> handed_;
};

}  // namespace vexa::soak
