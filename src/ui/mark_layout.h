// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// How a box's mark is placed by the text position (PrintHumanMark, PrintComputerMark): from
// (kMarkStartX, kMarkStartY) a kMarkLeadPoints line, MarkLinesBefore(r) kMarkLinePoints lines,
// then MarkSpacesBefore(c) kMarkPoints spaces, and the mark at kMarkPoints. The writer and the
// window's reader of it (MarkBoxAt) share these.
inline constexpr double kMarkStartX = 2;
inline constexpr double kMarkStartY = 2;
inline constexpr double kMarkLeadPoints = 32;
inline constexpr double kMarkLinePoints = 53;
inline constexpr double kMarkPoints = 54;
constexpr int MarkLinesBefore(int r) { return r - 1; }
constexpr int MarkSpacesBefore(int c) { return 2 * c - 1; }

struct MarkBox {
  int r = 1;
  int c = 1;
  friend bool operator==(const MarkBox&, const MarkBox&) = default;
};

// The box (r, c) whose mark the walk prints at text position (x, y), twips, given the line
// heights of the lead and line fonts and the mark font's space advance, in twips: the walk
// undone, to the nearest box, clamped to 1..3 off the grid.
MarkBox MarkBoxAt(double x, double y, double leadHeight, double lineHeight, double spaceAdvance);

}  // namespace vexa
