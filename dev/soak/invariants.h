// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/cells.h"
#include "game/game_state.h"
#include "soak_events.h"

namespace vexa::soak {

// What the computer's turn leaves in the game state that names the cells of the moves it may
// make against the rules a player sees: the chain step and a side drawn by the reply analysis.
struct TurnCells {
  int offeredBoxes = 0;
  bool decisionFlag = false;  // 1 after the chain step (or after choosing the alternative edge)
  CellPos chainEdge;          // chainMoveRow, chainMoveCol
  CellPos replySide;          // takenRow, takenCol: the last side the reply analysis drew

  static TurnCells Of(const GameState& s);
};

// One event as the checker sees it.
struct Observation {
  Event event;
  BoardGrid before;
  BoardGrid after;
  bool passBefore = true;  // "Pass" enabled
  bool passAfter = true;
  int beeps = 0;
  // Presses that drew an edge and clicks on "Pass" that were delivered since the last new game,
  // this event included.
  int movesSinceNewGame = 0;
  TurnCells turn;
};

// A rule that the event broke: a short name and what was seen.
struct Broken {
  std::string invariant;
  std::string detail;
};

// The game's own moves that break a rule as the player sees it, each accepted only in exactly
// the cells where the game makes it. (The chain step's return of two boxes and the pattern
// move's restored board undo only what the same turn did, so before and after the event they
// show as boxes and edges that did not change.)
enum class Accepted {
  // The chain step freed its edge, drawn within the turn between two boxes that are not the last
  // two taken: the edges the turn added no longer complete a box one after the other.
  ChainStepBreaksTurnOrder,
  // With four boxes on offer the reply analysis drew a second side, read from the probe's
  // scratch grid, that completes no box.
  ReplySideCompletesNothing,
};
inline constexpr int kAcceptedKinds = 2;
const char* Name(Accepted accepted);

struct Verdict {
  std::optional<Broken> broken;
  std::vector<Accepted> accepted;
};

// Checks one event against the rules a player relies on:
// - every cell holds a mark its kind allows (corner ","; edge "." "-" "!"; centre "," "#" "@");
// - a box centre holds "#" or "@" exactly when its four sides are drawn;
// - a claimed box keeps its owner and a drawn edge stays drawn until "New game";
// - the edges that one computer turn adds can be put in an order in which each completes a box,
//   except at most the last one;
// - a box completed by the human's edge is the human's, and the computer does not answer;
// - the game ends: no more than 24 moves after a new game (the driver also bounds the events);
// and, event by event: a press outside every hit area does nothing; a press on a drawn edge
// beeps twice and does nothing else; a press on a free edge draws it; "Pass" is enabled exactly
// until the first move of a game and draws one edge; a paint changes nothing; "New game" shows
// the empty board; a finished board beeps ten times each time it is drawn, any other board never.
Verdict CheckEvent(const Observation& o);

// The board after a computer turn shows the chain step: the turn set decisionFlag with two to
// four boxes on offer, and the chain edge is free between two unclaimed boxes with three sides
// drawn each.
bool ChainStepShown(const Observation& o);

// The board after a computer turn shows the pattern move: four boxes on offer, and the board is
// the saved one with the pattern's edge drawn.
bool PatternMoveShown(const Observation& o, const GameState& s);

// The edge whose hit area holds (x, y), if any.
std::optional<CellPos> EdgeUnder(double x, double y);

// The edges drawn in after but not in before.
std::vector<CellPos> AddedEdges(const BoardGrid& before, const BoardGrid& after);

}  // namespace vexa::soak
