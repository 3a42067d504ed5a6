// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-screenshot-probe PNG: prints what a picture of the whole screen shows of the game's
// window, one line, for the desktop tests:
//   board at X,Y banner=yes lattice=yes bars=0 edges=000000000000000000000000 new-game=yes pass=yes marks=.........
// (edges in the window's order, 1 drawn; marks per box, B blue, K black, . none, ? other)
// or "no board" (exit status 1); a picture that cannot be read is exit status 2.
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "screen_board.h"

int main(int argc, char** argv) {
  QTextStream out(stdout);
  if (argc != 2) {
    QTextStream(stderr) << "usage: vexa-screenshot-probe PNG\n";
    return 2;
  }
  const QImage screen(QString::fromLocal8Bit(argv[1]));
  if (screen.isNull()) {
    QTextStream(stderr) << "vexa-screenshot-probe: cannot read " << argv[1] << '\n';
    return 2;
  }
  const std::optional<vexa::BoardOnScreen> seen = vexa::FindBoard(screen);
  if (!seen) {
    out << "no board\n";
    return 1;
  }
  auto yes = [](bool b) { return b ? "yes" : "no"; };
  // The board is found by its whole lattice.
  out << "board at " << seen->origin.x() << ',' << seen->origin.y() << " banner=" << yes(seen->banner)
      << " lattice=yes bars=" << seen->bars << " edges=" << seen->edges << " new-game=" << yes(seen->newGame)
      << " pass=" << yes(seen->pass) << " marks=" << seen->marks << '\n';
  return 0;
}
