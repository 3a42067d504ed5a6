// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "game/random_source.h"

namespace vexa::test {

// Passes on the draws and reseeds of another source, such as the game's clock-seeded generator,
// and keeps the draws. The game draws edge numbers until one is acceptable, which never ends when
// the source cannot reach the edges left; so past the limit this fails the test once and then
// hands out the middles of edges 1 to 24 in turn, after which every such loop ends within 24
// draws.
class LimitedDraws final : public RandomSource {
 public:
  LimitedDraws(RandomSource& source, std::size_t limit) : source_(source), limit_(limit) {}

  double Next() override {
    if (handed_.size() < limit_) return handed_.emplace_back(source_.Next());
    if (!exceeded_) ADD_FAILURE() << "more than " << limit_ << " pseudo-random draws asked for";
    exceeded_ = true;
    nextEdge_ = nextEdge_ % 24 + 1;
    return (nextEdge_ + 0.5) / 25;
  }
  void SeedFromClock() override { source_.SeedFromClock(); }

  // The source's draws passed on, up to the limit.
  const std::vector<double>& Handed() const { return handed_; }
  bool Exceeded() const { return exceeded_; }

 private:
  RandomSource& source_;
  std::size_t limit_;
  std::vector<double> handed_;
  bool exceeded_ = false;
  int nextEdge_ = 0;
};

}  // namespace vexa::test
