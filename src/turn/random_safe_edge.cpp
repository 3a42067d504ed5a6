// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn/random_safe_edge.h"

#include <cmath>

#include "analysis/trial_edges.h"

namespace vexa {

void PlayRandomSafeEdge(GameState& s, RandomSource& random) {
  s.found = false;
  do {
    s.edgeNo = static_cast<int>(std::floor(random.Next() * 25));
    if (s.edgeNo > 0 && s.edgeNo < 25) TryEdge(s);
  } while (!s.found);
}

}  // namespace vexa
