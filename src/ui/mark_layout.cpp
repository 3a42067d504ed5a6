// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/mark_layout.h"

#include <algorithm>
#include <cmath>

namespace vexa {

MarkBox MarkBoxAt(double x, double y, double leadHeight, double lineHeight, double spaceAdvance) {
  // The lead line's NewLine puts x back to 0, so the spaces count from the left edge.
  const int c = std::clamp(static_cast<int>(std::lround((x / spaceAdvance + 1) / 2)), 1, 3);
  const int r = std::clamp(1 + static_cast<int>(std::lround((y - kMarkStartY - leadHeight) / lineHeight)), 1, 3);
  return {r, c};
}

}  // namespace vexa
