// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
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

}  // namespace vexa
