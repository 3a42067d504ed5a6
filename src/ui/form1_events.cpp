// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/form1_events.h"

#include "game/reset_game.h"
#include "turn/computer_turn.h"
#include "turn/random_safe_edge.h"
#include "ui/board_geometry.h"
#include "ui/draw_board.h"

namespace vexa {

namespace {
constexpr int kEscape = 27;
}  // namespace

void Form1Events::Load() {
  // The font's character set goes to the Western default, which needs nothing of a Unicode
  // toolkit; the font itself is the window's.
  window_.ForeColor(kBlack);
  ResetGame(s_, random_);
}

void Form1Events::Paint() {
  window_.Clear();
  DrawBoard(s_, window_);
}

void Form1Events::MouseDown(int /*button*/, int /*shift*/, double x, double y) {
  s_.moveMade = 0;
  // A refused press beeps twice and the walk goes on; no two areas overlap, so at most one
  // area ever holds the press.
  for (const EdgeArea& area : kEdgeAreas) {
    if (!area.bar.StrictlyContains(x, y)) continue;
    const std::string_view mark = DrawnMark(area.cell.row);
    s_.cellChar = CellAt(s_.board, area.cell.row, area.cell.col);
    if (s_.cellChar == mark) {
      window_.Beep();
      window_.Beep();
      continue;
    }
    window_.Box(area.bar.x1, area.bar.y1, area.bar.x2, area.bar.y2, kBlack);
    SetCell(s_.board, area.cell.row, area.cell.col, mark);
    s_.moveMade = 1;
  }
  if (s_.moveMade == 0) return;
  window_.EnablePass(false);
  s_.mover = 1;
  ComputerTurn(s_, random_);
  DrawBoard(s_, window_);
}

void Form1Events::Command1_Click() {
  window_.EnablePass(true);
  window_.Clear();
  ResetGame(s_, random_);
  DrawBoard(s_, window_);
}

void Form1Events::Command2_Click() {
  PlayRandomSafeEdge(s_, random_);
  DrawBoard(s_, window_);
  window_.EnablePass(false);
}

void Form1Events::KeyDown(int keyCode) {
  if (keyCode == kEscape) window_.Quit();
}

}  // namespace vexa
