// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>

#include "game/cells.h"
#include "game/game_state.h"
#include "patterns/pattern_match.h"

namespace vexa {

// Two parallel two-box corridors in a corner block, closed towards the middle of the board; the
// target is the middle edge of the corridor along the border. "-" and "!" must be drawn, "8"
// must be free, "." is not compared.
struct CorridorPattern {
  PatternRows rows;
  CellPos target;
};

// Templates 1 to 8, stored at [0] to [7].
extern const std::array<CorridorPattern, 8> corridorPatternTable;

// Tries the templates in table order on board and stops at the first that fits: found true, k
// its number, chainMoveRow, chainMoveCol its target, patternBoard the template. The vertical
// edges of a template are compared only when all its horizontal ones fitted. With no fit, found
// is false, k 9 and chainMoveRow, chainMoveCol and patternBoard those of template 8. lineNo and
// segNo end at 4 and 3 either way; board is never changed.
void MatchCorridorPatterns(GameState& s);

}  // namespace vexa
