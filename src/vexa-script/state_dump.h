// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <ostream>

#include "game/game_state.h"

namespace vexa {

// Every variable of the game state as one "name value" line, board first and swapValue last,
// then the line "end". Grids print their rows joined by "/", region sizes as ten numbers,
// Booleans as True or False, texts in double quotes.
void DumpState(const GameState& s, std::ostream& out);

}  // namespace vexa
