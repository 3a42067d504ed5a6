// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// FindLattice on made-up screens at 125 %: the window's lattice drawn one pixel wide on the
// window's grey over a blue desktop, with one line faded, broken or gone, as a compositor's
// shrink leaves it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "screen_board.h"
#include "ui/board_geometry.h"

namespace vexa {
namespace {

constexpr double kScale = 1.25;
const QPoint kOrigin(140, 120);

int Px(double twips) { return static_cast<int>(std::lround(twips * kScale / 15)); }

struct LatticeCase {
  const char* what;
  int line;  // the line drawn otherwise (0..3 across, 4..7 down), -1 none
  int luma;  // that line's luma; 239, the background, where it is gone
  bool gap;  // a pixel of that line left out instead
  bool drawnBar;
  bool whole;
  int present;  // that line's pixels found dark: -1 all, -2 all but one
  int palest;
};

QImage Screen(const LatticeCase& c) {
  QImage screen(1280, 960, QImage::Format_RGB32);
  screen.fill(qRgb(0, 63, 135));
  QPainter painter(&screen);
  painter.fillRect(QRect(kOrigin, QSize(Px(kClientWidth), Px(kClientHeight))), QColor(239, 239, 239));
  // The odd line first, so that the others stay dark where they cross it.
  for (int i = -1; i < 8; ++i) {
    const int n = i == -1 ? c.line : i;
    if (n == -1 || (i != -1 && n == c.line)) continue;
    const Rect r = n < 4 ? HorizontalLatticeLine(n) : VerticalLatticeLine(n - 4);
    const QRect line = n < 4 ? QRect(Px(r.x1), Px(r.CentreY()), Px(r.x2) - Px(r.x1), 1)
                             : QRect(Px(r.CentreX()), Px(r.y1), 1, Px(r.y2) - Px(r.y1));
    const int luma = n == c.line && !c.gap ? c.luma : 0;
    painter.fillRect(line.translated(kOrigin), QColor(luma, luma, luma));
    if (n == c.line && c.gap) painter.fillRect(QRect(line.center() + kOrigin, QSize(1, 1)), QColor(239, 239, 239));
  }
  if (c.drawnBar) {
    const Rect bar = kEdgeAreas[0].bar;
    painter.fillRect(QRect(QPoint(Px(bar.x1), Px(bar.y1)), QPoint(Px(bar.x2) - 1, Px(bar.y2) - 1)).translated(kOrigin),
                     Qt::black);
  }
  return screen;
}

// clang-format off
const LatticeCase kCases[] = {
    {"every line dark",                    -1,   0, false, false, true,  -1,   0},
    {"every line dark, an edge drawn",     -1,   0, false, true,  true,  -1,   0},
    {"a line down blended grey, dark yet",  5,  72, false, false, true,  -1,  72},
    // Dark still where the two middle lines cross it.
    {"a line down faded",                   5, 150, false, false, false,  2, 150},
    {"a line down gone",                    5, 239, false, false, false,  2, 239},
    {"a line across gone",                  0, 239, false, false, false,  2, 239},
    {"a line across broken by a pixel",     2,   0, true,  false, false, -2, 239},
};
// clang-format on

TEST(FindLattice, ReadsEachLineAtScaleTable) {
  for (const LatticeCase& c : kCases) {
    const std::optional<LatticeOnScreen> seen = FindLattice(Screen(c), kScale, 100);
    ASSERT_TRUE(seen.has_value()) << c.what;
    // The lattice is one pixel wide, read with a pixel of margin: found within a pixel.
    EXPECT_LE((seen->origin - kOrigin).manhattanLength(), 1) << c.what;
    EXPECT_EQ(seen->Whole(), c.whole) << c.what;
    int palest = 0;
    for (int n = 0; n < 8; ++n) {
      const LineOnScreen& line = seen->lines[n];
      palest = std::max(palest, line.worstLuma);
      if (n != c.line) {
        EXPECT_EQ(line.present, line.length) << c.what << ", line " << n;
        continue;
      }
      const int expected = c.present == -1 ? line.length : c.present == -2 ? line.length - 1 : c.present;
      EXPECT_EQ(line.present, expected) << c.what << ", line " << n;
    }
    EXPECT_EQ(palest, c.palest) << c.what;
    EXPECT_EQ(seen->edges, QString(c.drawnBar ? "1" : "0") + QString(23, QLatin1Char('0'))) << c.what;
  }
}

TEST(FindLattice, NothingOnABareDesktop) {
  QImage screen(1280, 960, QImage::Format_RGB32);
  screen.fill(qRgb(0, 63, 135));
  EXPECT_FALSE(FindLattice(screen, kScale, 100).has_value());
  screen.fill(Qt::black);  // KWin's bare screen
  EXPECT_FALSE(FindLattice(screen, kScale, 100).has_value());
}

}  // namespace
}  // namespace vexa
