// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <initializer_list>
#include <string>

#include "game/cells.h"
#include "game/game_state.h"

namespace vexa::test {

// A grid from its seven rows, top to bottom, as pictured in a test.
BoardGrid Grid(std::initializer_list<const char*> rows);

// The empty board.
BoardGrid EmptyBoard();

// The rows of a grid, for readable failure messages.
std::string Picture(const BoardGrid& grid);

}  // namespace vexa::test
