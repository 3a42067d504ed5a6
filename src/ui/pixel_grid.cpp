// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

constexpr double kTwipsPerPixel = 15;

int Nearest(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

PixelSpan SpanOnGrid(double twips1, double twips2, double bufferScale, double gridScale) {
  if (gridScale <= 0) {
    const int first = Nearest(twips1 * bufferScale / kTwipsPerPixel);
    return {first, std::max(Nearest(twips2 * bufferScale / kTwipsPerPixel), first + 1)};
  }
  const int gridFirst = Nearest(twips1 * gridScale / kTwipsPerPixel);
  const int gridEnd = std::max(Nearest(twips2 * gridScale / kTwipsPerPixel), gridFirst + 1);
  const double perGridPixel = bufferScale / gridScale;
  const int first = Nearest(gridFirst * perGridPixel);
  // The small allowance keeps a ratio such as 2 / 1.25 from rounding up past its whole number.
  const int least = std::max(1, static_cast<int>(std::ceil(perGridPixel - 1e-9)));
  return {first, std::max(Nearest(gridEnd * perGridPixel), first + least)};
}

}  // namespace vexa
