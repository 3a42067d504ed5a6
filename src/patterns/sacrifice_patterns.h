// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>

#include "game/game_state.h"
#include "patterns/pattern_match.h"

namespace vexa {

// A corner block of four boxes with its eight outer sides drawn and one inner edge drawn (the
// wall): the boxes form one chain bent round the wall. "-" and "!" must be drawn, "8" must be
// free, "5" must be free and is the edge the template names (the inner edge opposite the wall),
// "." is not compared.
struct SacrificePattern {
  PatternRows rows;
};

// Templates 1 to 16, stored at [0] to [15].
extern const std::array<SacrificePattern, 16> sacrificePatternTable;

// Tries the templates in table order on board and stops at the first that fits: found true, k
// its number, patternBoard the template. Every template tried has all 24 edge cells visited, and
// each "5" cell visited sets patternRow, patternCol whether the template fits or not, so with no
// fit they hold template 16's target (3, 4), k is 17, found false and patternBoard template 16.
// lineNo and segNo end at 4 and 3 either way; board is never changed.
void MatchSacrificePatterns(GameState& s);

}  // namespace vexa
