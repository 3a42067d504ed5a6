// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "patterns/sacrifice_patterns.h"

#include <cstdint>

#include "game/edge_walk.h"

namespace vexa {

// clang-format off
constinit const std::array<SacrificePattern, 16> sacrificePatternTable = {{
    // 1: boxes rows 4, 6 x columns 2, 4; wall (4, 3), target (6, 3)
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "!,!,!,.",
      ",8,8,.,",
      "!,5,!,.",
      ",-,-,.,"}},
    // 2: boxes rows 4, 6 x columns 2, 4; wall (5, 4), target (5, 2)
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "!,8,!,.",
      ",5,-,.,",
      "!,8,!,.",
      ",-,-,.,"}},
    // 3: boxes rows 4, 6 x columns 4, 6; wall (4, 5), target (6, 5)
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,!,!",
      ",.,8,8,",
      ".,!,5,!",
      ",.,-,-,"}},
    // 4: boxes rows 4, 6 x columns 4, 6; wall (5, 4), target (5, 6)
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,8,!",
      ",.,-,5,",
      ".,!,8,!",
      ",.,-,-,"}},
    // 5: boxes rows 2, 4 x columns 2, 4; wall (4, 3), target (2, 3)
    {{",-,-,.,",
      "!,5,!,.",
      ",8,8,.,",
      "!,!,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 6: boxes rows 2, 4 x columns 2, 4; wall (3, 4), target (3, 2)
    {{",-,-,.,",
      "!,8,!,.",
      ",5,-,.,",
      "!,8,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 7: boxes rows 2, 4 x columns 4, 6; wall (4, 5), target (2, 5)
    {{",.,-,-,",
      ".,!,5,!",
      ",.,8,8,",
      ".,!,!,!",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 8: boxes rows 2, 4 x columns 4, 6; wall (3, 4), target (3, 6)
    {{",.,-,-,",
      ".,!,8,!",
      ",.,-,5,",
      ".,!,8,!",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 9: boxes rows 4, 6 x columns 2, 4; wall (6, 3), target (4, 3)
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "!,5,!,.",
      ",8,8,.,",
      "!,!,!,.",
      ",-,-,.,"}},
    // 10: boxes rows 4, 6 x columns 2, 4; wall (5, 2), target (5, 4)
    {{",.,.,.,",
      ".,.,.,.",
      ",-,-,.,",
      "!,8,!,.",
      ",-,5,.,",
      "!,8,!,.",
      ",-,-,.,"}},
    // 11: boxes rows 4, 6 x columns 4, 6; wall (6, 5), target (4, 5)
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,5,!",
      ",.,8,8,",
      ".,!,!,!",
      ",.,-,-,"}},
    // 12: boxes rows 4, 6 x columns 4, 6; wall (5, 6), target (5, 4)
    {{",.,.,.,",
      ".,.,.,.",
      ",.,-,-,",
      ".,!,8,!",
      ",.,5,-,",
      ".,!,8,!",
      ",.,-,-,"}},
    // 13: boxes rows 2, 4 x columns 2, 4; wall (2, 3), target (4, 3)
    {{",-,-,.,",
      "!,!,!,.",
      ",8,8,.,",
      "!,5,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 14: boxes rows 2, 4 x columns 2, 4; wall (3, 2), target (3, 4)
    {{",-,-,.,",
      "!,8,!,.",
      ",-,5,.,",
      "!,8,!,.",
      ",-,-,.,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 15: boxes rows 2, 4 x columns 4, 6; wall (2, 5), target (4, 5)
    {{",.,-,-,",
      ".,!,!,!",
      ",.,8,8,",
      ".,!,5,!",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}},
    // 16: boxes rows 2, 4 x columns 4, 6; wall (3, 6), target (3, 4)
    {{",.,-,-,",
      ".,!,8,!",
      ",.,5,-,",
      ".,!,8,!",
      ",.,-,-,",
      ".,.,.,.",
      ",.,.,.,"}},
}};
// clang-format on

void MatchSacrificePatterns(GameState& s) {
  s.k = 0;
  while (true) {
    s.k += 1;
    if (s.k > 16) return;
    LoadPattern(s, sacrificePatternTable[s.k - 1].rows);
    s.found = true;
    // Both walks run in full, also after a mismatch.
    WalkEdges(s, [&](CellPos cell, std::string_view mark) {
      CompareSharedMarks(s, cell, mark);
      if (CellAt(s.patternBoard, cell.row, cell.col) != kTargetEdge) return false;
      if (CellAt(s.board, cell.row, cell.col) != kFree) s.found = false;
      s.patternRow = cell.row;
      s.patternCol = static_cast<std::uint8_t>(cell.col);
      return false;
    });
    if (s.found) return;
  }
}

}  // namespace vexa
