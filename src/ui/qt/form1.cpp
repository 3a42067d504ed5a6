// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "form1.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "display_sync.h"
#include "key_codes.h"
#include "ui/board_geometry.h"
#include "ui/mark_layout.h"
#include "ui/pixel_grid.h"
#include "window_presence.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include "output_scale.h"
#endif

namespace vexa {

namespace {

// Twips map to logical pixels at 96 per inch; the device pixel ratio scales those to the screen.
constexpr double kTwipsPerPixel = 15;
constexpr int kLogicalDpi = 96;
constexpr double kCaptionPoints = 11;
// The states that would grow the window past its fixed size.
constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QRect ToPixels(const Rect& r) {
  return QRect(qRound(r.x1 / kTwipsPerPixel), qRound(r.y1 / kTwipsPerPixel), qRound((r.x2 - r.x1) / kTwipsPerPixel),
               qRound((r.y2 - r.y1) / kTwipsPerPixel));
}

// A blank picture of the client area at the given ratio. Its resolution is 96 dots per inch
// whatever the screen says, so that a point always spans 20 twips.
QImage NewPicture(qreal ratio, const QColor& background) {
  QImage picture(static_cast<int>(std::ceil(kClientWidth * ratio / kTwipsPerPixel)),
                 static_cast<int>(std::ceil(kClientHeight * ratio / kTwipsPerPixel)), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  const int dotsPerMetre = qRound(kLogicalDpi / 0.0254);
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  picture.fill(background);
  return picture;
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

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

Form1::Form1(RandomSource& random, BeepSound& sound, const QString& fontFamily, QWidget* parent)
    : QWidget(parent),
      sound_(sound),
      family_(fontFamily),
      picture_(NewPicture(devicePixelRatio(), palette().color(QPalette::Window))),
      command1_(new QPushButton(QStringLiteral("New game"), this)),
      command2_(new QPushButton(QStringLiteral("Pass"), this)),
      events_(*this, random) {
  setWindowTitle(QStringLiteral("Vexa"));
  connect(new WindowPresence(*this), &WindowPresence::cameBack, this, &Form1::CameBack);
  setFixedSize(ToPixels({0, 0, kClientWidth, kClientHeight}).size());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers every pixel

  // The captions are in the window font too, at the small size the board also uses, so no
  // second face has to be loaded.
  const QFont captionFont = FontAt(kCaptionPoints).font;
  for (QPushButton* button : {command1_, command2_}) button->setFont(captionFont);
  command1_->setGeometry(ToPixels(kNewGameButton));
  command2_->setGeometry(ToPixels(kPassButton));
  setTabOrder(command1_, command2_);
  command1_->setFocus();
  command1_->installEventFilter(this);
  command2_->installEventFilter(this);
  connect(command1_, &QPushButton::clicked, this, [this] { Deliver([this] { events_.Command1_Click(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { Deliver([this] { events_.Command2_Click(); }); });

  if (const QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());

  events_.Load();
}

bool Form1::MarksAtTextPosition() {
  if (!marksAtTextPosition_) {
    // Only a face with Courier New's metrics puts the marks in their boxes by the text
    // position: monospaced, advance 0.600, ascent 0.833 and descent 0.300 of the em.
    const QFontMetricsF& metrics = FontAt(kMarkPoints).metrics;
    const double em = kMarkPoints * picture_.logicalDpiY() / 72.0;
    auto near = [em](double value, double expected) { return std::abs(value / em - expected) < 0.02; };
    const double advance = metrics.horizontalAdvance(QLatin1Char('X'));
    marksAtTextPosition_ = near(advance, 0.600) && metrics.horizontalAdvance(QLatin1Char('O')) == advance &&
                           metrics.horizontalAdvance(QLatin1Char(' ')) == advance && near(metrics.ascent(), 0.833) &&
                           near(metrics.descent(), 0.300);
  }
  return *marksAtTextPosition_;
}

const Form1::SizedFont& Form1::FontAt(double points) {
  for (const SizedFont& sized : fonts_) {
    if (sized.points == points) return sized;
  }
  QFont font(family_);
  font.setBold(true);
  font.setPointSizeF(points);  // fractional sizes: QFont's constructor would truncate them
  return fonts_.emplace_back(SizedFont{points, font, QFontMetricsF(font, &picture_)});
}

void Form1::Clear() {
  strokes_.clear();
  if (PictureStale()) {
    picture_ = NewPicture(devicePixelRatio(), palette().color(QPalette::Window));
    pictureGrid_ = GridScale();
  } else {
    picture_.fill(palette().color(QPalette::Window));
  }
  textX_ = 0;
  textY_ = 0;
  update();
}

void Form1::Point(double x, double y) {
  textX_ = x;
  textY_ = y;
  Add({QRectF(x, y, kTwipsPerPixel, kTwipsPerPixel), {}, 0, {}, foreColour_});
}

void Form1::Box(double x1, double y1, double x2, double y2, Colour colour) {
  Add({QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), {}, 0, {}, ToQColor(colour)});
  // The human's edge is on the screen before the computer starts its turn.
  if (std::exchange(showPressAtOnce_, false)) ShowNow();
}

void Form1::FontSize(double points) { points_ = points; }

void Form1::ForeColor(Colour colour) { foreColour_ = ToQColor(colour); }

void Form1::Text(std::string_view text) {
  const QString string = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF& metrics = FontAt(points_).metrics;
  const double advance = metrics.horizontalAdvance(string) * kTwipsPerPixel;
  if (!string.trimmed().isEmpty()) {
    Stroke stroke{{}, QPointF(textX_, textY_ + metrics.ascent() * kTwipsPerPixel), points_, string, foreColour_};
    if (points_ == kMarkPoints && !MarksAtTextPosition()) {
      // The box the mark walk was going to, in this face's metrics: the mark's ink goes to the
      // middle of that box's square.
      const MarkBox box = MarkBoxAt(textX_, textY_, FontAt(kMarkLeadPoints).metrics.height() * kTwipsPerPixel,
                                    FontAt(kMarkLinePoints).metrics.height() * kTwipsPerPixel,
                                    metrics.horizontalAdvance(QLatin1Char(' ')) * kTwipsPerPixel);
      const Rect square = BoxSquare(box.r, box.c);
      const QRectF ink = metrics.tightBoundingRect(string);
      stroke.baseline =
          QPointF((square.x1 + square.x2) / 2, (square.y1 + square.y2) / 2) - ink.center() * kTwipsPerPixel;
    }
    Add(std::move(stroke));
  }
  textX_ += advance;
}

void Form1::NewLine() {
  textX_ = 0;
  textY_ += FontAt(points_).metrics.height() * kTwipsPerPixel;
}

void Form1::Beep() {
  showPressAtOnce_ = false;
  owed_.push_back(picture_);  // shares the pixels until the game draws on
  if (!sounding_) SoundNext();
}

void Form1::SoundNext() {
  sounding_ = true;
  shown_ = std::move(owed_.front());
  owed_.pop_front();
  // The picture of the beep's moment is on the screen while it sounds: painted, and taken by
  // the X server or the Wayland compositor before the tone starts.
  ShowNow();
  SyncWithDisplay();  // which display it was does not matter here
  // The answer is taken up at once when it comes from the event loop, as it does from a sound
  // that plays apart; one that comes from within Start waits for the event loop, so that the
  // game's handler that owed the beep is never entered again.
  const QPointer<Form1> alive(this);
  starting_ = true;
  sound_.Start([alive](bool heard) {
    if (alive == nullptr) return;
    if (!alive->starting_) {
      alive->Heard(heard);
      return;
    }
    QMetaObject::invokeMethod(
        alive,
        [alive, heard] {
          if (alive != nullptr) alive->Heard(heard);
        },
        Qt::QueuedConnection);
  });
  starting_ = false;
}

void Form1::Heard(bool heard) {
  if (!sounding_) return;  // the program has ended meanwhile
  if (!heard) QApplication::beep();
  if (!owed_.empty()) {
    SoundNext();
    return;
  }
  sounding_ = false;
  shown_.reset();
  update();
  DeliverWaiting();
}

void Form1::Deliver(std::function<void()> event) {
  if (ended_) return;
  if (sounding_) {
    waiting_.push_back(std::move(event));
    return;
  }
  event();
}

void Form1::DeliverWaiting() {
  while (!sounding_ && !ended_ && !waiting_.empty()) {
    const std::function<void()> event = std::move(waiting_.front());
    waiting_.pop_front();
    event();
  }
}

void Form1::EnablePass(bool enabled) { command2_->setEnabled(enabled); }

void Form1::Quit() {
  ended_ = true;
  // What is owed is dropped; a beep sounding is cut short as the program ends.
  sounding_ = false;
  owed_.clear();
  shown_.reset();
  waiting_.clear();
  window()->close();  // the frame too, where the window has one of its own
  emit ended();
}

void Form1::Add(Stroke stroke) {
  const auto earlier =
      std::find_if(strokes_.begin(), strokes_.end(), [&stroke](const Stroke& kept) { return kept.SameShape(stroke); });
  if (earlier == strokes_.end()) {
    QPainter painter(&picture_);
    DrawStroke(painter, stroke);
    strokes_.push_back(std::move(stroke));
  } else {
    // Drawn again in the same place: the new stroke replaces the old one. A box simply covers
    // it; a text is drawn afresh over the background, so that smoothed glyph edges do not pile
    // up print after print, nor keep an old colour's fringe when a mark changes colour.
    strokes_.erase(earlier);
    strokes_.push_back(std::move(stroke));
    if (strokes_.back().text.isEmpty()) {
      QPainter painter(&picture_);
      DrawStroke(painter, strokes_.back());
    } else {
      RedrawArea(Extent(strokes_.back()));
    }
  }
  update();
}

void Form1::DrawStroke(QPainter& painter, const Stroke& stroke) {
  if (stroke.text.isEmpty()) {
    painter.fillRect(DeviceAligned(stroke.box, picture_.devicePixelRatio(), pictureGrid_), stroke.colour);
    return;
  }
  painter.setFont(FontAt(stroke.points).font);
  painter.setPen(stroke.colour);
  painter.drawText(stroke.baseline / kTwipsPerPixel, stroke.text);
}

QRectF Form1::Extent(const Stroke& stroke) {
  if (stroke.text.isEmpty()) return DeviceAligned(stroke.box, picture_.devicePixelRatio(), pictureGrid_);
  // The ink, and two pixels around it for the smoothing.
  const QRectF ink = FontAt(stroke.points).metrics.tightBoundingRect(stroke.text);
  return ink.translated(stroke.baseline / kTwipsPerPixel).adjusted(-2, -2, 2, 2);
}

void Form1::Redraw() {
  picture_ = NewPicture(devicePixelRatio(), palette().color(QPalette::Window));
  pictureGrid_ = GridScale();
  QPainter painter(&picture_);
  for (const Stroke& stroke : strokes_) DrawStroke(painter, stroke);
}

double Form1::GridScale() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.5 and later draw at the compositor's fractional scale where it offers one; Qt 6.4
  // takes an output's scale as the whole number the compositor rounds it up to.
  // Below 2 Qt has rounded nothing up, and the compositor is not asked: a start at 100 % makes
  // no second connection.
  const QScreen* where = screen();
  if (where == nullptr || devicePixelRatio() < 2 ||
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
  const double grid = devicePixelRatio() * gridScale_ / std::ceil(gridScale_);
  if (std::abs(grid - devicePixelRatio()) >= 0.01) return grid;
#endif
  return 0;
}

bool Form1::PictureStale() { return picture_.devicePixelRatio() != devicePixelRatio() || pictureGrid_ != GridScale(); }

void Form1::RedrawArea(const QRectF& area) {
  const qreal ratio = picture_.devicePixelRatio();
  const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
  const QRectF aligned(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
  QPainter painter(&picture_);
  painter.setClipRect(aligned);
  painter.fillRect(aligned, palette().color(QPalette::Window));
  for (const Stroke& stroke : strokes_) {
    if (Extent(stroke).intersects(aligned)) DrawStroke(painter, stroke);
  }
}

void Form1::ShowNow() {
  if (!isVisible()) return;
  const QWindow* surface = window()->windowHandle();
  if (surface == nullptr || !surface->isExposed()) return;
  repaint();
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
  if (PictureStale()) Redraw();
  QPainter(this).drawImage(QPointF(0, 0), Picture());
  // Back on the screen after being hidden or minimised: the game paints itself again, once
  // the kept picture is showing, so that a finished game is seen while it beeps.
  if (std::exchange(paintOnExpose_, false) && !paintWaiting_) PaintOnceShown(kShownTries);
}

void Form1::PaintOnceShown(int triesLeft) {
  paintWaiting_ = true;
  QTimer::singleShot(triesLeft == kShownTries ? 0 : kShownRetryMs, this, [this, triesLeft] {
    if (triesLeft > 0 && !ShownByServer()) {
      PaintOnceShown(triesLeft - 1);
      return;
    }
    paintWaiting_ = false;
    Deliver([this] { events_.Paint(); });
  });
}

bool Form1::ShownByServer() const { return internalWinId() == 0 || WhollyShown(internalWinId()); }

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!std::exchange(shownBefore_, true)) events_.Paint();  // the first picture is ready before the first frame
}

void Form1::CameBack() {
  paintOnExpose_ = true;
  update();
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    Redraw();
    update();
  }
  // The window's size is fixed. A window manager that maximises it or makes it full screen
  // all the same (labwc offers both to every window, whatever its size hints) is asked to put
  // it back, once the change is done.
  if (event->type() == QEvent::WindowStateChange && isWindow() && (windowState() & kGrown)) {
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~kGrown); });
  }
}

void Form1::mousePressEvent(QMouseEvent* event) {
  const QPointF twips = event->position() * kTwipsPerPixel;
  const int button = ButtonCode(event->button()), shift = ShiftCode(event->modifiers());
  Deliver([this, button, shift, twips] { Press(button, shift, twips.x(), twips.y()); });
}

void Form1::Press(int button, int shift, double x, double y) {
  showPressAtOnce_ = true;
  events_.MouseDown(button, shift, x, y);
  showPressAtOnce_ = false;
}

void Form1::DeliverKey(QKeyEvent* event) {
  const int code = KeyCodeOf(event->key());
  // Esc ends the program at once, whatever is owed; other keys take their turn.
  if (code == kEscapeCode) {
    events_.KeyDown(code);
    return;
  }
  Deliver([this, code] { events_.KeyDown(code); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == command1_ || watched == command2_) && event->type() == QEvent::KeyPress) {
    DeliverKey(static_cast<QKeyEvent*>(event));
    // Other keys go on to the button, which presses itself on Space.
    return ended_;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent* event) {
  // A key a button has ignored comes on to the window; the filter has already handed it over.
  const QWidget* focus = focusWidget();
  if (focus != command1_ && focus != command2_) DeliverKey(event);
  event->ignore();
}

}  // namespace vexa
