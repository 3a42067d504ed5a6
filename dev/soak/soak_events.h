// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <random>
#include <string>

#include "game/grid.h"

namespace vexa::soak {

enum class EventKind { Press, Pass, NewGame, Paint };

// One event of the window: a mouse press at (x, y) twips, a click on "Pass" (delivered only
// while the button is enabled), a click on "New game", or a paint.
struct Event {
  EventKind kind = EventKind::Paint;
  double x = 0;
  double y = 0;
};

// The event as a vexa-script line: "press 960.5 700", "pass", "new" or "paint".
std::string ScriptLine(const Event& event);

// Random events as a player at the window might make them, mostly presses: inside the hit
// areas of the edges, exactly on and just beside their borders, around the corner points, in the
// boxes, anywhere in and around the client area, and far outside it. Half the games have a
// careful player, whose presses inside a hit area mostly pick an edge that hands over no box
// while there is one, so that games reach the long chains of the end game.
class EventSource {
 public:
  explicit EventSource(std::seed_seq& seed) : engine_(seed), careful_(Chance(50)) {}
  // A source whose player is careful or not, as asked.
  EventSource(std::seed_seq& seed, bool careful) : engine_(seed), careful_(careful) {}

  // The next event on this board; "New game" only when allowed. While "Pass" is enabled it comes
  // up more often, as that is the only time a click on it does anything.
  Event Next(const BoardGrid& board, bool passEnabled, bool allowNewGame);
  Event Press(const BoardGrid& board);
  // True with the given chance in percent.
  bool Chance(int percent) { return static_cast<int>(engine_() % 100) < percent; }

 private:
  // A whole number from 0 to n - 1.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }
  // Moves (a, i, horizontal) to a free edge that hands over no box, when there is one.
  void PickSafeEdge(const BoardGrid& board, int& a, int& i, bool& horizontal);
  // A value from lo to hi on the grid of eighths of a twip, which prints short.
  double Between(double lo, double hi);

  std::mt19937_64 engine_;
  bool careful_;
};

}  // namespace vexa::soak
