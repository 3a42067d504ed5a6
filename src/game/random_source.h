// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <random>

namespace vexa {

// The game's source of uniform pseudo-random numbers in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Next() = 0;
  // Seeds the generator from the clock (a new game does this).
  virtual void SeedFromClock() = 0;
};

// The game's own generator, seeded from the system clock.
class ClockRandom final : public RandomSource {
 public:
  double Next() override;
  void SeedFromClock() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace vexa
