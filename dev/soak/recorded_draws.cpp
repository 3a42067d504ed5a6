// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "recorded_draws.h"

#include <cmath>

namespace vexa::soak {

double RecordedDraws::Next() {
  const double draw = source_ != nullptr ? source_->Next() : Generated();
  handed_.push_back(draw);
  return draw;
}

double RecordedDraws::Generated() {
  const std::uint64_t pick = engine_() % 100;
  double draw = 0;
  if (pick < 85) {
    draw = static_cast<double>(engine_() % 10000) / 10000;
  } else if (pick < 95) {
    draw = UniformFromBits(engine_());
  } else {
    // 0 gives edge 0 and is drawn again; n / 25 lies on the boundary between edges n - 1 and n;
    // the largest double below 1 gives edge 24.
    const std::uint64_t n = engine_() % 26;
    draw = n == 25 ? std::nextafter(1.0, 0.0) : static_cast<double>(n) / 25;
  }
  return draw;
}

}  // namespace vexa::soak
