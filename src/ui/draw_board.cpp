// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/draw_board.h"

#include "game/cells.h"
#include "ui/board_geometry.h"
#include "ui/mark_layout.h"

namespace vexa {

namespace {

void DrawBox(WindowOps& window, const Rect& r) { window.Box(r.x1, r.y1, r.x2, r.y2, kBlack); }

// The walk of mark_layout.h, to box (tally, gridCol).
void PrintMark(const GameState& s, WindowOps& window, std::string_view letter) {
  window.Point(kMarkStartX, kMarkStartY);
  window.FontSize(kMarkLeadPoints);
  window.Text(" ");
  window.NewLine();
  window.FontSize(kMarkLinePoints);
  for (int line = 0; line < MarkLinesBefore(s.tally); ++line) window.NewLine();
  window.FontSize(kMarkPoints);
  for (int space = 0; space < MarkSpacesBefore(s.gridCol); ++space) window.Text(" ");
  window.Text(letter);
  window.NewLine();
}

// One pass over the nine boxes printing their marks. claimedBoxes is not reset here: the
// passes that show the end of the game go on counting on purpose.
void MarkPass(GameState& s, WindowOps& window) {
  s.tally = 0;
  while (s.tally < 3) {
    s.tally += 1;
    s.gridCol = 0;
    while (s.gridCol < 3) {
      s.gridCol += 1;
      const CellPos centre = BoxCentre(s.tally, s.gridCol);
      s.cellChar = CellAt(s.board, centre.row, centre.col);
      if (s.cellChar == kComputer) {
        s.claimedBoxes += 1;
        PrintComputerMark(s, window);
      }
      if (s.cellChar == kHuman) {
        s.claimedBoxes += 1;
        PrintHumanMark(s, window);
      }
    }
  }
}

}  // namespace

void PrintHumanMark(const GameState& s, WindowOps& window) { PrintMark(s, window, "X"); }
void PrintComputerMark(const GameState& s, WindowOps& window) { PrintMark(s, window, "O"); }

void DrawBoard(GameState& s, WindowOps& window) {
  window.Point(2, 2);
  window.FontSize(11);
  window.Text(" ");
  window.FontSize(16);
  window.Text(" Vexa");
  window.NewLine();
  window.NewLine();

  for (int a = 0; a <= 3; ++a) DrawBox(window, HorizontalLatticeLine(a));
  for (int b = 0; b <= 3; ++b) DrawBox(window, VerticalLatticeLine(b));
  for (const EdgeArea& area : kEdgeAreas) {
    if (CellAt(s.board, area.cell.row, area.cell.col) == DrawnMark(area.cell.row)) DrawBox(window, area.bar);
  }

  s.claimedBoxes = 0;
  MarkPass(s, window);
  if (s.claimedBoxes != 9) return;

  // The end of the game: the marks stand in blue while the ten beeps sound, then turn black.
  window.ForeColor(kEndBlue);
  for (int beep = 0; beep < 10; ++beep) {
    window.Beep();
    MarkPass(s, window);
  }
  window.ForeColor(kBlack);
  MarkPass(s, window);
}

}  // namespace vexa
