// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "ui/away_watch.h"

class QWidget;

namespace vexa {

// Tells when the window is on the screen again after it was not (minimised and restored,
// hidden and shown, on another workspace and back), from what the display tells the window:
// on X its hiding, showing and exposure; on Wayland the compositor's answers to the frames the
// window asks for (AwayWatch). The window asks for one a second after it loses the focus, the
// way away from the screen starts, once a minimising animation is over, and goes on asking
// while the answers come late; a window on the screen gets its answer within a frame or two.
class WindowPresence final : public QObject {
  Q_OBJECT

 public:
  // form is the widget the game paints in; its window is the one watched.
  explicit WindowPresence(QWidget& form);

  static constexpr int kAskAfterDeactivationMs = 1000;

 signals:
  void cameBack();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Shown();
  void AskFrame();
  void FrameAnswered();

  QWidget& form_;
  const bool onWayland_;
  AwayWatch watch_;
  QElapsedTimer clock_;
  bool shownBefore_ = false;
  bool exposed_ = false;
};

}  // namespace vexa
