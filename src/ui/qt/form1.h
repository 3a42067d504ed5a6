// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

#include "beeper.h"
#include "display_wait.h"
#include "game/random_source.h"
#include "picture.h"
#include "ui/form1_events.h"
#include "ui/window_ops.h"

class QPushButton;

namespace vexa {

// The game's window. It performs the window operations on a picture it keeps (KeptPicture),
// drawn at the screen's device pixel ratio, and hands its events to Form1Events. Ordinary
// repaints show the kept picture; the game's own Paint runs only when the window becomes
// visible: when it opens, and each time it is on the screen again after it was not, once the
// server shows the whole window (DisplayWait).
//
// A beep is owed, not waited for: the window keeps the picture of the moment the game beeped,
// and shows it while that beep sounds, one beep after the other; the game's handler returns at
// once, and the window goes on painting and answering its desktop meanwhile. An event that
// comes while beeps are owed is handed to the game once they have sounded, in the order events
// came, as the game would have taken it had the beeps held the window; only Esc and closing the
// window end the program at once, the sound cut short.
class Form1 final : public QWidget, public WindowOps {
  Q_OBJECT

 public:
  // The window font is fontFamily, bold; "Courier New" resolves to a metric-compatible face
  // through fontconfig.
  Form1(RandomSource& random, BeepSound& sound, const QString& fontFamily = QStringLiteral("Courier New"),
        QWidget* parent = nullptr);

  void Clear() override;
  void Point(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, Colour colour) override;
  void FontSize(double points) override;
  void ForeColor(Colour colour) override;
  void Text(std::string_view text) override;
  void NewLine() override;
  void Beep() override;
  void EnablePass(bool enabled) override;
  void Quit() override;

  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  Form1Events& Events() { return events_; }
  // True when the window font has the designed metrics, so marks go where the text position
  // puts them; false when each mark is centred in its box's square instead. Found out when
  // first needed, which spares start-up the large font.
  bool MarksAtTextPosition();
  // The picture the window shows: while a beep sounds, the one of the moment it was owed;
  // otherwise the kept one. At the device pixel ratio it was drawn for.
  const QImage& Picture() const { return shown_ ? *shown_ : picture_.Image(); }
  // Whether beeps are owed or sounding, and so events wait.
  bool Beeping() const { return sounding_; }

 signals:
  // Esc: the window has closed and the program is to end.
  void ended();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The next owed beep: its picture shown and on the display, then sounded.
  void SoundNext();
  void Heard(bool heard);
  // Hands an event to the game now, or once the beeps owed have sounded.
  void Deliver(std::function<void()> event);
  void DeliverWaiting();
  void Press(int button, int shift, double x, double y);
  // On the screen again after it was not (WindowPresence): the game paints again once the
  // window shows its kept picture.
  void CameBack();
  void DeliverKey(QKeyEvent* event);

  BeepSound& sound_;
  KeptPicture picture_;
  DisplayWait display_;           // the waits for the display
  double textX_ = 0, textY_ = 0;  // the text position, twips
  double points_ = 15.75;         // the window font's own size until the game sets one
  QColor foreColour_ = Qt::black;

  bool shownBefore_ = false;
  bool paintOnExpose_ = false;
  bool showPressAtOnce_ = false;
  bool ended_ = false;

  std::deque<QImage> owed_;                    // the picture of each beep owed, first to sound first
  std::optional<QImage> shown_;                // the picture of the beep sounding
  bool sounding_ = false;                      // a beep sounds; more may be owed
  bool starting_ = false;                      // within the sound's Start
  std::deque<std::function<void()>> waiting_;  // events that came meanwhile, in order

  QPushButton* command1_;
  QPushButton* command2_;
  Form1Events events_;
};

}  // namespace vexa
