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
#include <utility>

#include "display_wait.h"
#include "key_codes.h"
#include "picture.h"
#include "ui/board_geometry.h"
#include "ui/mark_layout.h"
#include "window_presence.h"

namespace vexa {

namespace {

constexpr double kCaptionPoints = 11;
// The states that would grow the window past its fixed size.
constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QRect ToPixels(const Rect& r) {
  return QRect(qRound(r.x1 / kTwipsPerPixel), qRound(r.y1 / kTwipsPerPixel), qRound((r.x2 - r.x1) / kTwipsPerPixel),
               qRound((r.y2 - r.y1) / kTwipsPerPixel));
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
      picture_(*this, fontFamily),
      display_(*this),
      command1_(new QPushButton(QStringLiteral("New game"), this)),
      command2_(new QPushButton(QStringLiteral("Pass"), this)),
      events_(*this, random) {
  setWindowTitle(QStringLiteral("Vexa"));
  connect(new WindowPresence(*this), &WindowPresence::cameBack, this, &Form1::CameBack);
  setFixedSize(ToPixels({0, 0, kClientWidth, kClientHeight}).size());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers every pixel

  // The captions are in the window font too, at the small size the board also uses, so no
  // second face has to be loaded.
  const QFont captionFont = picture_.FontAt(kCaptionPoints).font;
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

bool Form1::MarksAtTextPosition() { return picture_.MarksAtTextPosition(); }

void Form1::Clear() {
  picture_.Clear();
  textX_ = 0;
  textY_ = 0;
  update();
}

void Form1::Point(double x, double y) {
  textX_ = x;
  textY_ = y;
  picture_.AddBox(QRectF(x, y, kTwipsPerPixel, kTwipsPerPixel), foreColour_);
  update();
}

void Form1::Box(double x1, double y1, double x2, double y2, Colour colour) {
  picture_.AddBox(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ToQColor(colour));
  update();
  // The human's edge is on the screen before the computer starts its turn.
  if (std::exchange(showPressAtOnce_, false)) display_.ShowNow();
}

void Form1::FontSize(double points) { points_ = points; }

void Form1::ForeColor(Colour colour) { foreColour_ = ToQColor(colour); }

void Form1::Text(std::string_view text) {
  const QString string = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF& metrics = picture_.FontAt(points_).metrics;
  const double advance = metrics.horizontalAdvance(string) * kTwipsPerPixel;
  if (!string.trimmed().isEmpty()) {
    QPointF baseline(textX_, textY_ + metrics.ascent() * kTwipsPerPixel);
    if (points_ == kMarkPoints && !MarksAtTextPosition()) {
      // The box the mark walk was going to, in this face's metrics: the mark's ink goes to the
      // middle of that box's square.
      const MarkBox box = MarkBoxAt(textX_, textY_, picture_.FontAt(kMarkLeadPoints).metrics.height() * kTwipsPerPixel,
                                    picture_.FontAt(kMarkLinePoints).metrics.height() * kTwipsPerPixel,
                                    metrics.horizontalAdvance(QLatin1Char(' ')) * kTwipsPerPixel);
      const Rect square = BoxSquare(box.r, box.c);
      const QRectF ink = metrics.tightBoundingRect(string);
      baseline = QPointF((square.x1 + square.x2) / 2, (square.y1 + square.y2) / 2) - ink.center() * kTwipsPerPixel;
    }
    picture_.AddText(baseline, points_, string, foreColour_);
    update();
  }
  textX_ += advance;
}

void Form1::NewLine() {
  textX_ = 0;
  textY_ += picture_.FontAt(points_).metrics.height() * kTwipsPerPixel;
}

void Form1::Beep() {
  showPressAtOnce_ = false;
  owed_.push_back(picture_.Image());  // shares the pixels until the game draws on
  if (!sounding_) SoundNext();
}

void Form1::SoundNext() {
  sounding_ = true;
  shown_ = std::move(owed_.front());
  owed_.pop_front();
  // The picture of the beep's moment is on the screen while it sounds: painted, and taken by
  // the X server or the Wayland compositor before the tone starts.
  display_.ShowBeforeBeep();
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

void Form1::paintEvent(QPaintEvent* /*event*/) {
  picture_.RedrawIfStale();
  QPainter(this).drawImage(QPointF(0, 0), Picture());
  // Back on the screen after being hidden or minimised: the game paints itself again, once
  // the kept picture is showing, so that a finished game is seen while it beeps.
  if (std::exchange(paintOnExpose_, false) && !display_.Waiting()) {
    display_.OnceShown([this] { Deliver([this] { events_.Paint(); }); });
  }
}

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
    picture_.Redraw();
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
