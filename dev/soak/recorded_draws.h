// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/random_source.h"

namespace vexa::soak {

// The game's pseudo-random numbers, each one kept as it is handed out so that a script can queue
// exactly the same draws.
class RecordedDraws final : public RandomSource {
 public:
  // Draws from a seeded generator: mostly four-decimal values, which read well in a script, now
  // and then a full-precision one or a value on a boundary of Int(25 * r). A new game's reseed
  // leaves the sequence alone, as a script's draw queue does.
  explicit RecordedDraws(std::seed_seq& seed) : engine_(seed) {}
  // The draws of another source, such as the game's own clock-seeded generator, kept as they are
  // passed on; a new game's reseed goes to that source.
  explicit RecordedDraws(RandomSource& source) : source_(&source) {}

  double Next() override;
  void SeedFromClock() override {
    if (source_ != nullptr) source_->SeedFromClock();
  }

  const std::vector<double>& Handed() const { return handed_; }

 private:
  double Generated();

  RandomSource* source_ = nullptr;
  std::mt19937_64 engine_;
  std::vector<double> handed_;
};

}  // namespace vexa::soak
