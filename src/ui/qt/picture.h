// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QPainter;
class QScreen;
class QWidget;

namespace vexa {

// Twips map to logical pixels at 96 per inch; the device pixel ratio scales those to the screen.
inline constexpr double kTwipsPerPixel = 15;

// The window's picture, kept as an image at the window's device pixel ratio and as the strokes
// drawn since the last Clear, in twips, so that it can be drawn again at another ratio or
// compositor's scale, or in another palette. Box edges go to whole pixels (SpanOnGrid).
class KeptPicture {
 public:
  struct SizedFont {
    double points;
    QFont font;
    QFontMetricsF metrics;  // at 96 dots per inch, in logical pixels
  };

  // The picture of window's client area, in the window's palette and at its ratio; its text in
  // fontFamily, bold.
  KeptPicture(const QWidget& window, const QString& fontFamily);

  // The window font at a size; the few sizes in use are made once and kept.
  const SizedFont& FontAt(double points);
  // True when the window font has the designed metrics, so marks go where the text position
  // puts them. Found out when first asked, which spares start-up the large font.
  bool MarksAtTextPosition();

  // Every stroke gone, the background only.
  void Clear();
  // A box between two opposite corners, twips.
  void AddBox(const QRectF& twips, const QColor& colour);
  // Text with its left end on its baseline at baseline, twips.
  void AddText(const QPointF& baseline, double points, const QString& text, const QColor& colour);
  // Draws every stroke afresh: for a new palette, or where the ratio or compositor's scale has
  // changed (RedrawIfStale).
  void Redraw();
  void RedrawIfStale();

  const QImage& Image() const { return image_; }

 private:
  // One drawing operation. A point is a one-pixel box.
  struct Stroke {
    QRectF box;        // twips; empty for text
    QPointF baseline;  // twips, the text's left end on its baseline
    double points = 0;
    QString text;
    QColor colour;
    bool SameShape(const Stroke& other) const {
      return box == other.box && baseline == other.baseline && points == other.points && text == other.text;
    }
  };

  void Add(Stroke stroke);
  void DrawStroke(QPainter& painter, const Stroke& stroke);
  // The device pixels a stroke can touch, as logical coordinates.
  QRectF Extent(const Stroke& stroke);
  // Draws the strokes that touch an area afresh over the background.
  void RedrawArea(const QRectF& area);
  // The scale at which the compositor shows the window, where it is not Qt's device pixel
  // ratio: Qt 6.4 on Wayland draws a window on an output of 125 % or 150 % at 2, and the
  // compositor shrinks the picture; there the boxes go to the compositor's pixels. 0 where the
  // compositor shows the picture pixel for pixel.
  double GridScale();
  // Whether the image was drawn for another ratio or compositor's scale than the window's now.
  bool Stale();
  QColor Background() const;

  const QWidget& window_;
  QString family_;
  std::optional<bool> marksAtTextPosition_;
  std::deque<SizedFont> fonts_;  // a deque: references to its entries stay valid as it grows
  QImage image_;
  double imageGrid_ = 0;         // the GridScale the image was drawn for
  std::vector<Stroke> strokes_;  // each shape once, in the order last drawn
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // GridScale asks the compositor once for each screen and geometry of it.
  const QScreen* gridScreen_ = nullptr;
  QRect gridGeometry_;
  double gridScale_ = 0;
#endif
};

}  // namespace vexa
