// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "screen_board.h"

#include <QColor>
#include <QRect>
#include <cmath>

#include "ui/board_geometry.h"

namespace vexa {

namespace {

// Locates the game's window in a screenshot and reads its state from pixel colours alone.
// FindBoard scans for a dark run as long as the top lattice line and turns its start into a
// candidate origin; ReadBoard then checks the whole lattice there before it samples edges, banner,
// buttons and marks through one Reader. Places come from the board geometry in twips, turned into
// pixels relative to that origin, and a candidate without a full lattice is dropped while the scan
// goes on.
constexpr double kTwipsPerPixel = 15;

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// QRect's bottom right corner is inclusive while x2 and y2 lie one past the area, hence the - 1:
// 300 to 345 twips become pixels 20 to 22.
QRect Pixels(const Rect& r) { return QRect(QPoint(Px(r.x1), Px(r.y1)), QPoint(Px(r.x2) - 1, Px(r.y2) - 1)); }

bool Dark(QRgb pixel) { return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

class Reader {
 public:
  Reader(const QImage& screen, QPoint origin) : screen_(screen), origin_(origin) {}

  QRgb At(int x, int y) const {
    const QPoint p = origin_ + QPoint(x, y);
    // Magenta is neither dark nor a mark's colour, so a lattice that runs off the picture is never
    // taken as complete.
    return screen_.rect().contains(p) ? screen_.pixel(p) : qRgb(255, 0, 255);
  }
  int Count(const QRect& area, bool (*test)(QRgb)) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  // The button's frame differs from the window's background on all four sides, and its
  // caption leaves ink in the middle.
  bool Button(const Rect& twips, QRgb background) const {
    const QRect r = Pixels(twips);
    auto differs = [&](int x, int y) {
      const QRgb p = At(x, y);
      return std::abs(qGray(p) - qGray(background)) > 20;
    };
    // Steps inward from the middle of a side; one differing pixel in three is enough, so the frame
    // may sit up to two pixels in.
    auto framed = [&](int x0, int y0, int dx, int dy) {
      for (int i = 0; i < 3; ++i) {
        if (differs(x0 + i * dx, y0 + i * dy)) return true;
      }
      return false;
    };
    const int midX = r.center().x(), midY = r.center().y();
    return framed(r.left(), midY, 1, 0) && framed(r.right(), midY, -1, 0) && framed(midX, r.top(), 0, 1) &&
           framed(midX, r.bottom(), 0, -1) && Count(r.adjusted(4, 4, -4, -4), Dark) >= 20;
  }
  QChar Mark(int row, int col) const {
    const QRect square = Pixels(BoxSquare(row, col)).adjusted(8, 8, -8, -8);
    int blues = 0, blacks = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
      for (int x = square.left(); x <= square.right(); ++x) {
        const QRgb p = At(x, y);
        const bool dark = qRed(p) < 60 && qGreen(p) < 60;
        blues += dark && qBlue(p) > 200 ? 1 : 0;
        blacks += dark && qBlue(p) < 60 ? 1 : 0;
      }
    }
    if (blues == 0 && blacks == 0) return QLatin1Char('.');
    if (blues > 20 && blacks == 0) return QLatin1Char('B');
    if (blacks > 20 && blues == 0) return QLatin1Char('K');
    // Both colours at once, or just 1 to 20 pixels of one, leave the mark undecided: 300 black and
    // 1 blue give '?'.
    return QLatin1Char('?');
  }

 private:
  // Held by reference, so the picture must outlive the Reader.
  const QImage& screen_;
  QPoint origin_;
};

// A lattice line is dark from end to end; a drawn edge's bar is also dark off the line.
bool LineDrawn(const Reader& reader, const Rect& line) {
  const QRect r = Pixels(line);
  return reader.Count(r, Dark) == r.width() * r.height();
}

std::optional<BoardOnScreen> ReadBoard(const QImage& image, QPoint origin) {
  const Reader reader(image, origin);
  for (int i = 0; i <= 3; ++i) {
    if (!LineDrawn(reader, HorizontalLatticeLine(i)) || !LineDrawn(reader, VerticalLatticeLine(i))) {
      return std::nullopt;
    }
  }
  BoardOnScreen seen;
  seen.origin = origin;
  // A drawn bar is dark beside the lattice line it covers.
  for (const EdgeArea& edge : kEdgeAreas) {
    const QRect bar = Pixels(edge.bar);
    // The lattice line through a bar is dark even when the edge is free, so the probe sits one
    // pixel inside the bar's long side, not at its centre.
    const QPoint probe =
        bar.width() > bar.height() ? QPoint(bar.center().x(), bar.top() + 1) : QPoint(bar.left() + 1, bar.center().y());
    const bool drawn = Dark(reader.At(probe.x(), probe.y()));
    seen.bars += drawn ? 1 : 0;
    seen.edges += QLatin1Char(drawn ? '1' : '0');
  }
  seen.banner = reader.Count(QRect(0, 0, 150, Pixels(HorizontalLatticeLine(0)).top() - 8), Dark) >= 40;
  const QRgb background = reader.At(Px(kClientWidth) / 2, Px(kNewGameButton.y1) - 10);
  seen.newGame = reader.Button(kNewGameButton, background);
  seen.pass = reader.Button(kPassButton, background);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) seen.marks += reader.Mark(r, c);
  }
  return seen;
}

}  // namespace

std::optional<BoardOnScreen> FindBoard(const QImage& screen) {
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  const QRect top = Pixels(HorizontalLatticeLine(0));
  // The top lattice line is the first dark run of its length; the rest of the lattice must
  // stand where the geometry puts it.
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    // The extra step at x == width ends a run that touches the right border.
    for (int x = 0; x <= image.width(); ++x) {
      if (x < image.width() && Dark(image.pixel(x, y))) {
        ++run;
        continue;
      }
      if (std::abs(run - top.width()) <= 1) {
        // The run began at x - run. With the line designed at (21, 47), a run from (121, 97) gives
        // the origin (100, 50).
        if (std::optional<BoardOnScreen> seen = ReadBoard(image, QPoint(x - run, y) - top.topLeft())) return seen;
      }
      run = 0;
    }
  }
  return std::nullopt;
}

}  // namespace vexa
