// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "screen_board.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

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

bool LatticeOnScreen::Whole() const {
  return std::all_of(lines.begin(), lines.end(), [](const LineOnScreen& line) { return line.present == line.length; });
}

namespace {

// The window's geometry at a scale: twips to screen pixels, and the screen read by luma.
class ScaledReader {
 public:
  ScaledReader(const QImage& image, double scale, int darkLuma) : image_(image), scale_(scale), dark_(darkLuma) {}

  double At(double twips) const { return twips * scale_ / kTwipsPerPixel; }
  int Luma(QPoint p) const { return image_.rect().contains(p) ? qGray(image_.pixel(p)) : 255; }
  // Grey or black, as the lattice is however the compositor shrinks it; not a coloured
  // desktop background.
  bool Ink(QPoint p) const {
    if (!image_.rect().contains(p)) return false;
    const QRgb c = image_.pixel(p);
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)}), low = std::min({qRed(c), qGreen(c), qBlue(c)});
    return qGray(c) < 200 && high - low <= 30;
  }

  // Line a of the four across (0..3) or b of the four down (4..7, b + 4), read from origin.
  // Framed: a pixel counts only where the background shows two pixels off either side, as
  // around a thin line and not within a dark area.
  LineOnScreen Line(QPoint origin, int n, bool framed = false) const {
    const bool across = n < 4;
    const Rect r = across ? HorizontalLatticeLine(n) : VerticalLatticeLine(n - 4);
    const double a1 = across ? r.x1 : r.y1, a2 = across ? r.x2 : r.y2;  // along
    const double c1 = across ? r.y1 : r.x1, c2 = across ? r.y2 : r.x2;  // across
    LineOnScreen line;
    // Its ends lie within the lines that cross it: read from a pixel inside each.
    const int from = static_cast<int>(std::ceil(At(a1))) + 1, to = static_cast<int>(std::floor(At(a2))) - 1;
    const int first = static_cast<int>(std::floor(At(c1))) - 1, last = static_cast<int>(std::ceil(At(c2)));
    for (int along = from; along < to; ++along) {
      int darkest = 255;
      for (int at = first; at <= last; ++at) {
        darkest = std::min(darkest, Luma(origin + (across ? QPoint(along, at) : QPoint(at, along))));
      }
      ++line.length;
      auto light = [&](int at) { return Luma(origin + (across ? QPoint(along, at) : QPoint(at, along))) >= 200; };
      if (framed && !(light(first - 2) && light(last + 2))) continue;
      line.present += darkest < dark_ ? 1 : 0;
      line.worstLuma = std::max(line.worstLuma, darkest);
    }
    return line;
  }

  // '1' where the bar is dark off the lattice line it covers, '0' where it is not, '?' else.
  QChar Edge(QPoint origin, const EdgeArea& edge) const {
    const Rect& b = edge.bar;
    const bool across = b.x2 - b.x1 > b.y2 - b.y1;
    // The bar's half before the line: above a line across, left of a line down.
    const QRectF off = across ? QRectF(QPointF(At(b.x1), At(b.y1)), QPointF(At(b.x2), At(b.CentreY() - 10)))
                              : QRectF(QPointF(At(b.x1), At(b.y1)), QPointF(At(b.CentreX() - 10), At(b.y2)));
    const QRect inside = off.toAlignedRect().adjusted(2, 2, -2, -2);
    int dark = 0, all = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) {
        dark += Luma(origin + QPoint(x, y)) < dark_ ? 1 : 0;
        ++all;
      }
    }
    if (dark * 20 >= all * 19) return QLatin1Char('1');
    if (dark * 20 <= all) return QLatin1Char('0');
    return QLatin1Char('?');
  }

  QChar Mark(QPoint origin, int row, int col) const {
    const Rect square = BoxSquare(row, col);
    const int inset = static_cast<int>(std::lround(8 * scale_));
    const QRect area = QRectF(QPointF(At(square.x1), At(square.y1)), QPointF(At(square.x2), At(square.y2)))
                           .toAlignedRect()
                           .adjusted(inset, inset, -inset, -inset);
    int blues = 0, blacks = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QPoint p = origin + QPoint(x, y);
        const QRgb c = image_.rect().contains(p) ? image_.pixel(p) : qRgb(255, 0, 255);
        const bool darkish = qRed(c) < 60 && qGreen(c) < 60;
        blues += darkish && qBlue(c) > 200 ? 1 : 0;
        blacks += darkish && qBlue(c) < 60 ? 1 : 0;
      }
    }
    const int least = static_cast<int>(20 * scale_ * scale_);
    if (blues == 0 && blacks == 0) return QLatin1Char('.');
    if (blues > least && blacks == 0) return QLatin1Char('B');
    if (blacks > least && blues == 0) return QLatin1Char('K');
    return QLatin1Char('?');
  }

  const QImage& Image() const { return image_; }

 private:
  const QImage& image_;
  double scale_;
  int dark_;
};

// Where a lattice may stand: from each run of grey ink (luma below 200) as long as a lattice line,
// across or down, the origin that puts each line of that direction on it.
std::set<std::pair<int, int>> LatticeCandidates(const ScaledReader& reader) {
  const QImage& image = reader.Image();
  std::set<std::pair<int, int>> origins;
  auto runs = [&](bool across) {
    const Rect line = across ? HorizontalLatticeLine(0) : VerticalLatticeLine(0);
    const double length = across ? reader.At(line.x2) - reader.At(line.x1) : reader.At(line.y2) - reader.At(line.y1);
    const int lines = across ? image.height() : image.width(), along = across ? image.width() : image.height();
    for (int i = 0; i < lines; ++i) {
      int run = 0;
      for (int j = 0; j <= along; ++j) {
        if (j < along && reader.Ink(across ? QPoint(j, i) : QPoint(i, j))) {
          ++run;
          continue;
        }
        if (std::abs(run - length) <= 3) {
          for (int n = 0; n < 4; ++n) {
            const Rect r = across ? HorizontalLatticeLine(n) : VerticalLatticeLine(n);
            const int x = across ? j - run - static_cast<int>(std::lround(reader.At(r.x1)))
                                 : i - static_cast<int>(std::lround(reader.At(r.x1)));
            const int y = across ? i - static_cast<int>(std::lround(reader.At(r.y1)))
                                 : j - run - static_cast<int>(std::lround(reader.At(r.y1)));
            for (int dy = -1; dy <= 1; ++dy) {
              for (int dx = -1; dx <= 1; ++dx) origins.insert({x + dx, y + dy});
            }
          }
        }
        run = 0;
      }
    }
  };
  runs(true);
  runs(false);
  return origins;
}

}  // namespace

std::optional<LatticeOnScreen> FindLattice(const QImage& screen, double scale, int darkLuma) {
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  const ScaledReader reader(image, scale, darkLuma);
  // The lattice is where the most of its lines' pixels have ink across them, however pale,
  // with the background either side.
  const ScaledReader locator(image, scale, 200);
  std::optional<QPoint> at;
  std::pair<int, int> atScore;
  for (const auto& [x, y] : LatticeCandidates(reader)) {
    int inked = 0, palest = 0;
    for (int n = 0; n < 8; ++n) {
      const LineOnScreen line = locator.Line(QPoint(x, y), n, true);
      inked += line.present;
      palest += line.worstLuma;
    }
    if (!at || std::pair(inked, -palest) > atScore) {
      at = QPoint(x, y);
      atScore = {inked, -palest};
    }
  }
  if (!at) return std::nullopt;
  std::optional<LatticeOnScreen> best = LatticeOnScreen{};
  best->origin = *at;
  for (int n = 0; n < 8; ++n) best->lines[n] = reader.Line(best->origin, n);
  for (const EdgeArea& edge : kEdgeAreas) best->edges += reader.Edge(best->origin, edge);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) best->marks += reader.Mark(best->origin, r, c);
  }
  return best;
}

}  // namespace vexa
