// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/board_geometry.h"
#include "ui/mark_layout.h"
#include "ui/pixel_grid.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include "output_scale.h"
#endif

namespace vexa {

namespace {

constexpr int kLogicalDpi = 96;

// A blank picture of the client area at the given ratio. Its resolution is 96 dots per inch
// whatever the screen says, so that a point always spans 20 twips.
QImage NewImage(qreal ratio, const QColor& background) {
  QImage image(static_cast<int>(std::ceil(kClientWidth * ratio / kTwipsPerPixel)),
               static_cast<int>(std::ceil(kClientHeight * ratio / kTwipsPerPixel)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  const int dotsPerMetre = qRound(kLogicalDpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(background);
  return image;
}

// A box in twips as logical coordinates whose edges fall on whole device pixels, at least one
// pixel wide and high: strokes stay sharp at every ratio, and the thin lattice lines never vanish.
// Where the compositor shows the picture at another scale (grid, not 0), the edges go to its
// pixels, and the box keeps at least one of them through its shrink (SpanOnGrid).
QRectF DeviceAligned(const QRectF& twips, qreal ratio, double grid) {
  const PixelSpan across = SpanOnGrid(twips.left(), twips.right(), ratio, grid);
  const PixelSpan down = SpanOnGrid(twips.top(), twips.bottom(), ratio, grid);
  return QRectF(across.first / ratio, down.first / ratio, (across.end - across.first) / ratio,
                (down.end - down.first) / ratio);
}

}  // namespace

KeptPicture::KeptPicture(const QWidget& window, const QString& fontFamily)
    : window_(window), family_(fontFamily), image_(NewImage(window.devicePixelRatio(), Background())) {}

QColor KeptPicture::Background() const { return window_.palette().color(QPalette::Window); }

const KeptPicture::SizedFont& KeptPicture::FontAt(double points) {
  for (const SizedFont& sized : fonts_) {
    if (sized.points == points) return sized;
  }
  QFont font(family_);
  font.setBold(true);
  font.setPointSizeF(points);  // fractional sizes: QFont's constructor would truncate them
  return fonts_.emplace_back(SizedFont{points, font, QFontMetricsF(font, &image_)});
}

bool KeptPicture::MarksAtTextPosition() {
  if (!marksAtTextPosition_) {
    // Only a face with Courier New's metrics puts the marks in their boxes by the text
    // position: monospaced, advance 0.600, ascent 0.833 and descent 0.300 of the em.
    const QFontMetricsF& metrics = FontAt(kMarkPoints).metrics;
    const double em = kMarkPoints * image_.logicalDpiY() / 72.0;
    auto near = [em](double value, double expected) { return std::abs(value / em - expected) < 0.02; };
    const double advance = metrics.horizontalAdvance(QLatin1Char('X'));
    marksAtTextPosition_ = near(advance, 0.600) && metrics.horizontalAdvance(QLatin1Char('O')) == advance &&
                           metrics.horizontalAdvance(QLatin1Char(' ')) == advance && near(metrics.ascent(), 0.833) &&
                           near(metrics.descent(), 0.300);
  }
  return *marksAtTextPosition_;
}

void KeptPicture::Clear() {
  strokes_.clear();
  if (Stale()) {
    image_ = NewImage(window_.devicePixelRatio(), Background());
    imageGrid_ = GridScale();
  } else {
    image_.fill(Background());
  }
}

void KeptPicture::AddBox(const QRectF& twips, const QColor& colour) { Add({twips, {}, 0, {}, colour}); }

void KeptPicture::AddText(const QPointF& baseline, double points, const QString& text, const QColor& colour) {
  Add({{}, baseline, points, text, colour});
}

void KeptPicture::Add(Stroke stroke) {
  const auto earlier =
      std::find_if(strokes_.begin(), strokes_.end(), [&stroke](const Stroke& kept) { return kept.SameShape(stroke); });
  if (earlier == strokes_.end()) {
    QPainter painter(&image_);
    DrawStroke(painter, stroke);
    strokes_.push_back(std::move(stroke));
    return;
  }
  // Drawn again in the same place: the new stroke replaces the old one. A box simply covers
  // it; a text is drawn afresh over the background, so that smoothed glyph edges do not pile
  // up print after print, nor keep an old colour's fringe when a mark changes colour.
  strokes_.erase(earlier);
  strokes_.push_back(std::move(stroke));
  if (strokes_.back().text.isEmpty()) {
    QPainter painter(&image_);
    DrawStroke(painter, strokes_.back());
  } else {
    RedrawArea(Extent(strokes_.back()));
  }
}

void KeptPicture::DrawStroke(QPainter& painter, const Stroke& stroke) {
  if (stroke.text.isEmpty()) {
    painter.fillRect(DeviceAligned(stroke.box, image_.devicePixelRatio(), imageGrid_), stroke.colour);
    return;
  }
  painter.setFont(FontAt(stroke.points).font);
  painter.setPen(stroke.colour);
  painter.drawText(stroke.baseline / kTwipsPerPixel, stroke.text);
}

QRectF KeptPicture::Extent(const Stroke& stroke) {
  if (stroke.text.isEmpty()) return DeviceAligned(stroke.box, image_.devicePixelRatio(), imageGrid_);
  // The ink, and two pixels around it for the smoothing.
  const QRectF ink = FontAt(stroke.points).metrics.tightBoundingRect(stroke.text);
  return ink.translated(stroke.baseline / kTwipsPerPixel).adjusted(-2, -2, 2, 2);
}

void KeptPicture::Redraw() {
  image_ = NewImage(window_.devicePixelRatio(), Background());
  imageGrid_ = GridScale();
  QPainter painter(&image_);
  for (const Stroke& stroke : strokes_) DrawStroke(painter, stroke);
}

void KeptPicture::RedrawIfStale() {
  if (Stale()) Redraw();
}

void KeptPicture::RedrawArea(const QRectF& area) {
  const qreal ratio = image_.devicePixelRatio();
  const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
  const QRectF aligned(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
  QPainter painter(&image_);
  painter.setClipRect(aligned);
  painter.fillRect(aligned, Background());
  for (const Stroke& stroke : strokes_) {
    if (Extent(stroke).intersects(aligned)) DrawStroke(painter, stroke);
  }
}

bool KeptPicture::Stale() {
  return image_.devicePixelRatio() != window_.devicePixelRatio() || imageGrid_ != GridScale();
}

double KeptPicture::GridScale() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.5 and later draw at the compositor's fractional scale where it offers one; Qt 6.4
  // takes an output's scale as the whole number the compositor rounds it up to.
  // Below 2 Qt has rounded nothing up, and the compositor is not asked: a start at 100 % makes
  // no second connection.
  const QScreen* where = window_.screen();
  if (where == nullptr || window_.devicePixelRatio() < 2 ||
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return 0;
  }
  if (where != gridScreen_ || where->geometry() != gridGeometry_) {
    gridScreen_ = where;
    gridGeometry_ = where->geometry();
    gridScale_ = CompositorScale(gridGeometry_);
  }
  // At a whole scale the compositor shows the picture pixel for pixel. Otherwise Qt draws at
  // the whole number above it, times its own scale factor (QT_SCALE_FACTOR), and the
  // compositor shrinks that: its pixels per logical pixel of the window are these. A grid
  // within a hundredth of Qt's ratio is taken for it, as a mode of an odd size over its
  // logical size is a little off the scale chosen.
  if (gridScale_ <= 0 || gridScale_ == std::ceil(gridScale_)) return 0;
  const double grid = window_.devicePixelRatio() * gridScale_ / std::ceil(gridScale_);
  if (std::abs(grid - window_.devicePixelRatio()) >= 0.01) return grid;
#endif
  return 0;
}

}  // namespace vexa
