// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <random>

namespace vexa {

// A uniform number in [0, 1) from 64 random bits: the top 53 give every double of [0, 1) on a
// 2^-53 grid, never 1 itself.
constexpr double UniformFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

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
