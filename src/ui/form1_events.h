// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include "game/game_state.h"
#include "game/random_source.h"
#include "ui/window_ops.h"

namespace vexa {

// The event handlers of the game's window, Form1, written against WindowOps so that the real
// window, vexa-script and the tests run the same logic. Owns the game's one GameState for the
// whole run. Each handler runs to its end, the computer's whole turn included.
class Form1Events {
 public:
  Form1Events(WindowOps& window, RandomSource& random) : window_(window), random_(random) {}

  // Start-up, before the window is first shown: black foreground, then a new game. Draws
  // nothing.
  void Load();
  // The paint event: clear, then draw the whole board.
  void Paint();
  // A mouse press at (x, y) twips; the button and the shift state do not matter.
  void MouseDown(int button, int shift, double x, double y);
  // "New game".
  void Command1_Click();
  // "Pass": the computer opens with a random edge. The window only delivers it while the
  // button is enabled, which is only ever on the empty board.
  void Command2_Click();
  // A key press on the window or on either button; Esc (27) ends the program.
  void KeyDown(int keyCode);

  const GameState& State() const { return s_; }
  GameState& MutableState() { return s_; }

 private:
  GameState s_;
  WindowOps& window_;
  RandomSource& random_;
};

}  // namespace vexa
