// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <optional>
#include <string>

#include "window_picture.h"

// The rules a player relies on, checked on the pictures before and after one press.
namespace vexa::window_soak {

enum class PressKind {
  FreeEdge,   // on the bar of an edge the picture shows free
  DrawnEdge,  // on the bar of an edge the picture shows drawn
  Between,    // on no hit area: a corner, inside a box, a border, the banner, the margin
  Pass,       // "Pass", while the picture shows it enabled
  NewGame,    // "New game"
};

struct Press {
  PressKind kind = PressKind::Between;
  int edge = -1;     // index into kEdgeAreas for the two edge kinds
  int x = 0, y = 0;  // logical pixels of the client area
  int button = 1;
};

std::string Describe(const Press& press);

struct Broken {
  std::string rule;
  std::string detail;
};

// Every picture the window settles on: a mark only in a box with its four bars drawn, and in
// every such box; the marks black once the end of a game has sounded; "Pass" enabled exactly
// on the empty board.
std::optional<Broken> CheckPicture(const Picture& picture);

// One press: bars stay drawn and marks stay put (blue may turn black) until "New game", which
// shows the empty board; a press on a free edge draws it, and when it completes a box the box
// is the human's and nothing else changes; a press on a drawn edge or on no edge changes
// nothing; "Pass" draws one edge on the empty board. CheckPicture(after) is included.
std::optional<Broken> CheckPress(const Picture& before, const Press& press, const Picture& after);

}  // namespace vexa::window_soak
