// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

namespace vexa {

// The computer's whole answer to one human edge, already written into board with mover 1.
// Its effect is what it leaves in board and in the rest of the state.
void ComputerTurn(GameState& s, RandomSource& random);

// The stages too short for a file of their own; each true return ends the turn.

// Stage 3: takes every box it can with TakeAllBoxes (clearing allowSacrifice when it met a
// complete unowned box) and counts computerBoxes; true when no box is left unclaimed.
bool TakeTheBoxes(GameState& s);

// Stage 4: resets the best and alternative edges, and from the first turn in which
// CheckSafeMoveExists finds no safe edge sets safeMovesGone to 1 for the rest of the game.
void SafeEdgeGate(GameState& s);

}  // namespace vexa
