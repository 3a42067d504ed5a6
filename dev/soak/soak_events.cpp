// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "soak_events.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "game/cells.h"

#include "recording_window.h"
#include "ui/board_geometry.h"

namespace vexa::soak {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Drawing the free edge leaves no box beside it with three sides drawn.
bool HandsOverNothing(const BoardGrid& board, CellPos edge) {
  const bool horizontal = IsOdd(edge.row);
  const CellPos boxes[2] = {horizontal ? CellPos{edge.row - 1, edge.col} : CellPos{edge.row, edge.col - 1},
                            horizontal ? CellPos{edge.row + 1, edge.col} : CellPos{edge.row, edge.col + 1}};
  for (const CellPos& box : boxes) {
    if (!IsBoxCentre(box.row, box.col)) continue;
    int drawn = 0;
    for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
      const CellPos cell = SideCell(box.row, box.col, side);
      drawn += CellAt(board, cell.row, cell.col) != kFree;
    }
    if (drawn >= 2) return false;
  }
  return true;
}

}  // namespace

std::string ScriptLine(const Event& event) {
  switch (event.kind) {
    case EventKind::Press: return "press " + FormatNumber(event.x) + " " + FormatNumber(event.y);
    case EventKind::Pass: return "pass";
    case EventKind::NewGame: return "new";
    case EventKind::Paint: return "paint";
  }
  return {};
}

void EventSource::PickSafeEdge(const BoardGrid& board, int& a, int& i, bool& horizontal) {
  struct Bar {
    int a, i;
    bool horizontal;
  };
  std::vector<Bar> safe;
  for (int line = 0; line <= 3; ++line) {
    for (int pos = 0; pos <= 2; ++pos) {
      for (const bool across : {true, false}) {
        const CellPos edge = across ? HorizontalBarCell(line, pos) : VerticalBarCell(line, pos);
        if (CellAt(board, edge.row, edge.col) == kFree && HandsOverNothing(board, edge)) {
          safe.push_back({line, pos, across});
        }
      }
    }
  }
  if (safe.empty()) return;
  const Bar& pick = safe[static_cast<std::size_t>(Below(static_cast<int>(safe.size())))];
  a = pick.a;
  i = pick.i;
  horizontal = pick.horizontal;
}

double EventSource::Between(double lo, double hi) {
  const auto steps = static_cast<std::uint64_t>(std::floor((hi - lo) * 8));
  return lo + static_cast<double>(engine_() % (steps + 1)) / 8;
}

Event EventSource::Next(const BoardGrid& board, bool passEnabled, bool allowNewGame) {
  if (allowNewGame && Chance(1)) return {EventKind::NewGame};
  if (Chance(passEnabled ? 25 : 4)) return {EventKind::Pass};
  if (Chance(5)) return {EventKind::Paint};
  return Press(board);
}

Event EventSource::Press(const BoardGrid& board) {
  int a = Below(4);
  int i = Below(3);
  bool horizontal = Below(2) == 0;
  if (careful_ && Chance(70)) PickSafeEdge(board, a, i, horizontal);
  const Rect bar = horizontal ? HorizontalBar(a, i) : VerticalBar(a, i);
  const int pick = Below(100);
  double x = 0;
  double y = 0;
  if (pick < 35) {
    // Strictly inside the hit area of an edge.
    x = Between(bar.x1 + 0.125, bar.x2 - 0.125);
    y = Between(bar.y1 + 0.125, bar.y2 - 0.125);
  } else if (pick < 47) {
    // Exactly on one side of its border, from a little before one corner to a little past the
    // other, so the corners of the area come up too.
    x = Between(bar.x1 - 40, bar.x2 + 40);
    y = Between(bar.y1 - 40, bar.y2 + 40);
    switch (Below(4)) {
      case 0: x = bar.x1; break;
      case 1: x = bar.x2; break;
      case 2: y = bar.y1; break;
      default: y = bar.y2; break;
    }
  } else if (pick < 55) {
    // The nearest representable position just inside or just outside one side of the border.
    x = Between(bar.x1 + 0.125, bar.x2 - 0.125);
    y = Between(bar.y1 + 0.125, bar.y2 - 0.125);
    const bool inside = Below(2) == 0;
    switch (Below(4)) {
      case 0: x = std::nextafter(bar.x1, inside ? kInfinity : -kInfinity); break;
      case 1: x = std::nextafter(bar.x2, inside ? -kInfinity : kInfinity); break;
      case 2: y = std::nextafter(bar.y1, inside ? kInfinity : -kInfinity); break;
      default: y = std::nextafter(bar.y2, inside ? -kInfinity : kInfinity); break;
    }
  } else if (pick < 65) {
    // Around a corner point, where the ends of four areas meet.
    const double cx = 320 + 1290.0 * Below(4);
    const double cy = 700 + 1200.0 * Below(4);
    x = Between(cx - 120, cx + 120);
    y = Between(cy - 120, cy + 120);
  } else if (pick < 75) {
    // Somewhere in the square of a box.
    const Rect box = BoxSquare(1 + Below(3), 1 + Below(3));
    x = Between(box.x1, box.x2);
    y = Between(box.y1, box.y2);
  } else if (pick < 95) {
    // Anywhere in and around the client area: the banner, the buttons' strip, the margins.
    x = Between(-300, kClientWidth + 300);
    y = Between(-300, kClientHeight + 300);
  } else {
    const double far[] = {-1e9, -65536, -0.0, -0.5, 65535.875, 1e9, 1e15};
    x = far[Below(static_cast<int>(std::size(far)))];
    y = Below(2) == 0 ? far[Below(static_cast<int>(std::size(far)))] : Between(0, kClientHeight);
    if (Below(2) == 0) std::swap(x, y);
  }
  return {EventKind::Press, x, y};
}

}  // namespace vexa::soak
