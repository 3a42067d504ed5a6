// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>

#include "game/cells.h"

// Where the board lies in the window, in twips: the lattice lines and the bar of each edge,
// which is also the edge's hit area.
namespace vexa {

struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Open rectangle: a point exactly on the border is outside.
  constexpr bool StrictlyContains(double x, double y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
  constexpr double CentreX() const { return (x1 + x2) / 2; }
  constexpr double CentreY() const { return (y1 + y2) / 2; }
};

// Lattice line a (0..3) across and b (0..3) down, 10 twips thick through the corner points.
constexpr Rect HorizontalLatticeLine(int a) { return {320, 695 + 1200.0 * a, 4200, 705 + 1200.0 * a}; }
constexpr Rect VerticalLatticeLine(int b) { return {315 + 1290.0 * b, 700, 325 + 1290.0 * b, 4300}; }

// Horizontal edge of lattice row a (0..3), position i (0..2): cell (2a + 1, 2i + 2).
constexpr CellPos HorizontalBarCell(int a, int i) { return {2 * a + 1, 2 * i + 2}; }
constexpr Rect HorizontalBar(int a, int i) {
  return {420 + 1290.0 * i, 600 + 1200.0 * a, 1500 + 1290.0 * i, 800 + 1200.0 * a};
}

// Vertical edge of lattice column b (0..3), position r (0..2): cell (2r + 2, 2b + 1).
constexpr CellPos VerticalBarCell(int b, int r) { return {2 * r + 2, 2 * b + 1}; }
constexpr Rect VerticalBar(int b, int r) {
  return {210 + 1290.0 * b, 800 + 1200.0 * r, 420 + 1290.0 * b, 1800 + 1200.0 * r};
}

// One edge's cell with its bar, which is also where a press selects it.
struct EdgeArea {
  CellPos cell;
  Rect bar;
};

// The 24 edges in the order in which presses are tested and bars drawn: the horizontal ones
// lattice row by lattice row (a, then i), then the vertical ones column by column (b, then r).
constexpr std::array<EdgeArea, 24> AllEdgeAreas() {
  std::array<EdgeArea, 24> areas{};
  int n = 0;
  for (int a = 0; a <= 3; ++a) {
    for (int i = 0; i <= 2; ++i) areas[n++] = {HorizontalBarCell(a, i), HorizontalBar(a, i)};
  }
  for (int b = 0; b <= 3; ++b) {
    for (int r = 0; r <= 2; ++r) areas[n++] = {VerticalBarCell(b, r), VerticalBar(b, r)};
  }
  return areas;
}
inline constexpr std::array<EdgeArea, 24> kEdgeAreas = AllEdgeAreas();

// The bar of the edge at grid cell (row, col), which must be an edge cell.
constexpr Rect BarOfEdge(int row, int col) {
  return IsOdd(row) ? HorizontalBar((row - 1) / 2, (col - 2) / 2) : VerticalBar((col - 1) / 2, (row - 2) / 2);
}

// The square of box (r, c), r and c 1..3, between its corner points.
constexpr Rect BoxSquare(int r, int c) {
  return {320 + 1290.0 * (c - 1), 700 + 1200.0 * (r - 1), 320 + 1290.0 * c, 700 + 1200.0 * r};
}

// The client area and the two buttons as designed.
inline constexpr double kClientWidth = 4530;
inline constexpr double kClientHeight = 5520;
inline constexpr Rect kNewGameButton{120, 4800, 120 + 2415, 4800 + 615};
inline constexpr Rect kPassButton{2760, 4800, 2760 + 1575, 4800 + 615};

}  // namespace vexa
