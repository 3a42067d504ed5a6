// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

namespace vexa {

// What a picture of a whole screen shows of the game's window, found by its lattice (all four
// lines across and four down, end to end) and read at the window's designed geometry (device
// pixel ratio 1).
struct BoardOnScreen {
  QPoint origin;         // the client area's top left corner on the screen
  bool banner = false;   // ink where the window's title line is printed
  int bars = 0;          // drawn edges, of 24
  QString edges;         // per edge in the window's order, '1' drawn, '0' free
  bool newGame = false;  // the "New game" button: a frame and a caption
  bool pass = false;     // the same for "Pass"
  QString marks;         // per box, row by row: 'B' blue mark, 'K' black, '.' none, '?' other
};

// Finds the topmost lattice on the screen; nothing when there is none.
std::optional<BoardOnScreen> FindBoard(const QImage& screen);

// What a picture of a screen at a scale (1.25: 125 %) shows of the window's lattice, line by
// line, for the test of the window at each scale. A lattice line is read at each pixel along
// its length by the darkest pixel across it, one pixel of margin either side, as a compositor
// that shrinks the picture may move a thin line by a pixel.
struct LineOnScreen {
  int length = 0;     // pixels along it
  int present = 0;    // of those, how many have a pixel darker than the threshold across it
  int worstLuma = 0;  // the darkest pixel's luma where it is palest, 0 to 255
};
struct LatticeOnScreen {
  QPoint origin;                      // the client area's top left corner on the screen
  std::array<LineOnScreen, 8> lines;  // the four across, top to bottom, then the four down
  QString edges;                      // per edge in the window's order: '1' drawn, '0' free, '?' neither
  QString marks;                      // per box as in BoardOnScreen
  bool Whole() const;                 // every line present along its whole length
};

// Finds the window's lattice at that scale where the most of its lines are present, lines
// counted present where darker than darkLuma; nothing when no line of its length is seen.
std::optional<LatticeOnScreen> FindLattice(const QImage& screen, double scale, int darkLuma);

}  // namespace vexa
