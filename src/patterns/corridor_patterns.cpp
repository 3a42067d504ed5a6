// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "patterns/corridor_patterns.h"

#include "game/edge_walk.h"

namespace vexa {

// clang-format off
constinit const std::array<CorridorPattern, 8> corridorPatternTable = {{
    // 1: boxes rows 4, 6 x columns 2, 4; corridors down columns 2 and 4
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "!,!,!,.",
      ",8,8,.,",
      "!,!,!,.",
      ",8,8,.,"}, {5, 2}},
    // 2: boxes rows 4, 6 x columns 2, 4; corridors along rows 4 and 6
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "8,8,!,.",
      ",-,-,.,",
      "8,8,!,.",
      ",-,-,.,"}, {6, 3}},
    // 3: boxes rows 4, 6 x columns 4, 6; corridors down columns 4 and 6
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,!,!",
      ",.,8,8,",
      ".,!,!,!",
      ",.,8,8,"}, {5, 6}},
    // 4: boxes rows 4, 6 x columns 4, 6; corridors along rows 4 and 6
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,8,8",
      ",.,-,-,",
      ".,!,8,8",
      ",.,-,-,"}, {6, 5}},
    // 5: boxes rows 2, 4 x columns 2, 4; corridors down columns 2 and 4
    {{",8,8,.,",
      "!,!,!,.",
      ",8,8,.,",
      "!,!,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}, {3, 2}},
    // 6: boxes rows 2, 4 x columns 2, 4; corridors along rows 2 and 4
    {{",-,-,.,",
      "8,8,!,.",
      ",-,-,.,",
      "8,8,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}, {2, 3}},
    // 7: boxes rows 2, 4 x columns 4, 6; corridors down columns 4 and 6
    {{",.,8,8,",
      ".,!,!,!",
      ",.,8,8,",
      ".,!,!,!",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}, {3, 6}},
    // 8: boxes rows 2, 4 x columns 4, 6; corridors along rows 2 and 4
    {{",.,-,-,",
      ".,!,8,8",
      ",.,-,-,",
      ".,!,8,8",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}, {2, 5}},
}};
// clang-format on

namespace {

// Compares the edges of one walk of the template in patternBoard with board; all 12 are visited.
void CompareWalk(GameState& s, EdgeKind kind) {
  WalkEdgesOf(s, kind, [&](CellPos cell, std::string_view mark) {
    CompareSharedMarks(s, cell, mark);
    return false;
  });
}

}  // namespace

void MatchCorridorPatterns(GameState& s) {
  s.k = 0;
  while (true) {
    s.k += 1;
    if (s.k > 8) return;
    const CorridorPattern& pattern = corridorPatternTable[s.k - 1];
    LoadPattern(s, pattern.rows);
    s.chainMoveRow = pattern.target.row;
    s.chainMoveCol = pattern.target.col;
    s.found = true;
    CompareWalk(s, EdgeKind::Horizontal);
    if (!s.found) continue;
    CompareWalk(s, EdgeKind::Vertical);
    if (s.found) return;
  }
}

}  // namespace vexa
