// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <string_view>

#include "game/cells.h"
#include "game/game_state.h"

namespace vexa {

enum class EdgeKind { Horizontal, Vertical };

// The walk of the shared counters: lineNo 1..4 and, within it, segNo 1..3, each set to 0 and
// raised by 1 while below its bound, so a whole walk leaves lineNo 4 and segNo 3.
// visit() returns true to end the walk at once, with the counters where they are; the walk
// then returns true.
template <class Visit>
bool WalkLinesAndSegments(GameState& s, Visit&& visit) {
  s.lineNo = 0;
  while (s.lineNo < 4) {
    s.lineNo += 1;
    s.segNo = 0;
    while (s.segNo < 3) {
      s.segNo += 1;
      if (visit()) return true;
    }
  }
  return false;
}

// The edge walk: horizontal edges are cells (2 lineNo - 1, 2 segNo) drawn "-", vertical ones
// (2 segNo, 2 lineNo - 1) drawn "!". visit(cell, mark) returns true to end the walk.
template <class Visit>
bool WalkEdgesOf(GameState& s, EdgeKind kind, Visit&& visit) {
  const bool vertical = kind == EdgeKind::Vertical;
  return WalkLinesAndSegments(s, [&] {
    const CellPos cell = vertical ? VerticalEdge(s.lineNo, s.segNo) : HorizontalEdge(s.lineNo, s.segNo);
    return visit(cell, vertical ? kVertical : kHorizontal);
  });
}

// The horizontal walk, then the vertical one, in edge-number order 1..24.
template <class Visit>
bool WalkEdges(GameState& s, Visit&& visit) {
  return WalkEdgesOf(s, EdgeKind::Horizontal, visit) || WalkEdgesOf(s, EdgeKind::Vertical, visit);
}

}  // namespace vexa
