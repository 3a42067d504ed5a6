// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-screenshot-probe PNG: prints what a picture of the whole screen shows of the game's
// window, one line, for the desktop tests:
//   board at X,Y banner=yes lattice=yes bars=0 edges=000000000000000000000000 new-game=yes pass=yes marks=.........
// (edges in the window's order, 1 drawn; marks per box, B blue, K black, . none, ? other)
// or "no board" (exit status 1); a picture that cannot be read is exit status 2.
//
// vexa-screenshot-probe --scale S --dark L PNG: the window's lattice on a screen at scale S
// (1.25: 125 %), each lattice line read along its length, dark where its darkest pixel across
// it has a luma below L:
//   lattice at X,Y whole=yes lines=8/8 present=259/259,... palest=0,... edges=0000... marks=.........
// (per line, the pixels along it that are dark of all, and the palest of those darkest pixels
// along it; edges '?' where a bar is neither drawn nor free) or "no lattice" (exit status 1).
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "screen_board.h"

namespace {

int Scaled(const char* scaleText, const char* darkText, const char* file) {
  QTextStream out(stdout);
  bool scaleRead = false, darkRead = false;
  const double scale = QString::fromLocal8Bit(scaleText).toDouble(&scaleRead);
  const int dark = QString::fromLocal8Bit(darkText).toInt(&darkRead);
  if (!scaleRead || scale < 1 || scale > 4 || !darkRead || dark < 1 || dark > 255) {
    QTextStream(stderr) << "vexa-screenshot-probe: a scale from 1 to 4 and a luma from 1 to 255, not " << scaleText
                        << " and " << darkText << '\n';
    return 2;
  }
  const QImage screen(QString::fromLocal8Bit(file));
  if (screen.isNull()) {
    QTextStream(stderr) << "vexa-screenshot-probe: cannot read " << file << '\n';
    return 2;
  }
  const std::optional<vexa::LatticeOnScreen> seen = vexa::FindLattice(screen, scale, dark);
  if (!seen) {
    out << "no lattice\n";
    return 1;
  }
  QStringList present, palest;
  int whole = 0;
  for (const vexa::LineOnScreen& line : seen->lines) {
    present << QStringLiteral("%1/%2").arg(line.present).arg(line.length);
    palest << QString::number(line.worstLuma);
    whole += line.present == line.length ? 1 : 0;
  }
  out << "lattice at " << seen->origin.x() << ',' << seen->origin.y() << " whole=" << (seen->Whole() ? "yes" : "no")
      << " lines=" << whole << "/8 present=" << present.join(',') << " palest=" << palest.join(',')
      << " edges=" << seen->edges << " marks=" << seen->marks << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QTextStream out(stdout);
  if (argc == 6 && qstrcmp(argv[1], "--scale") == 0 && qstrcmp(argv[3], "--dark") == 0) {
    return Scaled(argv[2], argv[4], argv[5]);
  }
  if (argc != 2) {
    QTextStream(stderr) << "usage: vexa-screenshot-probe PNG\n"
                           "       vexa-screenshot-probe --scale S --dark L PNG\n";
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
