// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "game/random_source.h"

namespace vexa::test {

// Hands out the given draws in order. Asking for more than were given fails the test and
// returns 0.5 (edge 12) so that a loop still ends.
class FixedDraws final : public RandomSource {
 public:
  FixedDraws() = default;
  FixedDraws(std::initializer_list<double> draws) : draws_(draws) {}
  double Next() override {
    if (draws_.empty()) {
      ADD_FAILURE() << "more pseudo-random draws asked for than given";
      return 0.5;
    }
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
  }
  void SeedFromClock() override { ++seeds; }
  std::size_t Left() const { return draws_.size(); }

  int seeds = 0;

 private:
  std::deque<double> draws_;
};

}  // namespace vexa::test
