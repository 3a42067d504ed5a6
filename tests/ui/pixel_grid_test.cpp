// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/pixel_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/board_geometry.h"

namespace vexa {
namespace {

struct SpanCase {
  const char* what;
  double twips1, twips2, bufferScale, gridScale;
  int first, end;
};

// clang-format off
const SpanCase kSpans[] = {
    // Shown pixel for pixel: each end to the nearest boundary, one pixel at least.
    {"a line across at 100 %",              695,  705, 1,    0,    46,  47},
    {"a line across at 125 %",              695,  705, 1.25, 0,    58,  59},
    {"a line across at 200 %",              695,  705, 2,    0,    93,  94},
    {"a bar at 150 %",                      420, 1500, 1.5,  0,    42, 150},
    {"a span under a pixel at 100 %",       700,  705, 1,    0,    47,  48},
    // Drawn at 2, shown at 125 %: the compositor's pixel 58 of the line, two of the picture's.
    {"a line across, 2 shown at 1.25",      695,  705, 2,    1.25, 93,  95},
    {"a line down, 2 shown at 1.25",        315,  325, 2,    1.25, 42,  44},
    {"a bar, 2 shown at 1.25",              420, 1500, 2,    1.25, 56, 200},
    {"a span under a pixel, 2 at 1.25",     700,  705, 2,    1.25, 93,  95},
    {"a line across, 2 shown at 1.5",       695,  705, 2,    1.5,  93,  95},
    {"a line down, 2 shown at 1.5",         315,  325, 2,    1.5,  43,  45},
    {"a line across, 2 shown at 1.75",      695,  705, 2,    1.75, 93,  95},
    {"a line across, 3 shown at 2.5",       695,  705, 3,    2.5, 139, 142},
    // Shown larger than drawn: a pixel of the picture covers more than one of the compositor's.
    {"a line across, 1 shown at 1.25",      695,  705, 1,    1.25, 46,  47},
};
// clang-format on

TEST(SpanOnGrid, EndsOnTheGridAndWideEnoughTable) {
  for (const SpanCase& c : kSpans) {
    const PixelSpan span = SpanOnGrid(c.twips1, c.twips2, c.bufferScale, c.gridScale);
    EXPECT_EQ(span.first, c.first) << c.what;
    EXPECT_EQ(span.end, c.end) << c.what;
  }
}

// What a compositor makes of a span of dark pixels when it shrinks the picture from
// bufferScale to gridScale, with the window offset by a fraction of its pixel: the darkness
// (0 to 1) of its darkest pixel, sampling the nearest of the picture's pixels or blending the
// two nearest.
double DarkestShown(PixelSpan span, double bufferScale, double gridScale, double offset, bool blend) {
  const double step = bufferScale / gridScale;
  auto dark = [&span](int pixel) { return span.first <= pixel && pixel < span.end ? 1.0 : 0.0; };
  double darkest = 0;
  const int from = static_cast<int>(std::floor(span.first / step)) - 2,
            to = static_cast<int>(std::ceil(span.end / step)) + 2;
  for (int x = from; x <= to; ++x) {
    const double at = (x + 0.5 - offset) * step;  // the picture's coordinate sampled
    if (!blend) {
      darkest = std::max(darkest, dark(static_cast<int>(std::floor(at))));
      continue;
    }
    const double left = std::floor(at - 0.5), weight = at - 0.5 - left;
    darkest =
        std::max(darkest, (1 - weight) * dark(static_cast<int>(left)) + weight * dark(static_cast<int>(left) + 1));
  }
  return darkest;
}

// Every lattice line and edge bar, drawn at 2 and shrunk to 125 % or 150 % at any offset of
// the window, keeps a pixel wholly dark under the nearest pixel, and one at least 70 % dark
// under blending. Snapped to the picture's own pixels instead, the lines vanish or fade.
TEST(SpanOnGrid, ThinLinesSurviveTheShrinkAtEveryOffset) {
  std::vector<std::pair<double, double>> spans;
  for (int n = 0; n <= 3; ++n) {
    spans.emplace_back(HorizontalLatticeLine(n).y1, HorizontalLatticeLine(n).y2);
    spans.emplace_back(VerticalLatticeLine(n).x1, VerticalLatticeLine(n).x2);
  }
  for (const EdgeArea& edge : kEdgeAreas) {
    spans.emplace_back(edge.bar.x1, edge.bar.x2);
    spans.emplace_back(edge.bar.y1, edge.bar.y2);
  }
  for (const double grid : {1.25, 1.5}) {
    bool fadesOnThePicturesPixels = false;
    for (const auto& [t1, t2] : spans) {
      const PixelSpan span = SpanOnGrid(t1, t2, 2, grid);
      const PixelSpan own = SpanOnGrid(t1, t2, 2, 0);
      for (double offset = 0; offset < 1; offset += 0.05) {
        EXPECT_EQ(DarkestShown(span, 2, grid, offset, false), 1.0)
            << t1 << ".." << t2 << " at " << grid << " offset " << offset;
        EXPECT_GE(DarkestShown(span, 2, grid, offset, true), 0.7 - 1e-9)
            << t1 << ".." << t2 << " at " << grid << " offset " << offset;
        fadesOnThePicturesPixels |=
            DarkestShown(own, 2, grid, offset, false) < 1 || DarkestShown(own, 2, grid, offset, true) < 0.7;
      }
    }
    EXPECT_TRUE(fadesOnThePicturesPixels) << "the table shows no fault at " << grid;
  }
}

}  // namespace
}  // namespace vexa
