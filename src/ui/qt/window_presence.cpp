// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "window_presence.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "wayland_display.h"

namespace vexa {

WindowPresence::WindowPresence(QWidget& form) : QObject(&form), form_(form), onWayland_(QtWaylandDisplay() != nullptr) {
  clock_.start();
  form_.installEventFilter(this);
}

bool WindowPresence::eventFilter(QObject* watched, QEvent* event) {
  QWindow* surface = form_.window()->windowHandle();
  if (watched == &form_) {
    switch (event->type()) {
      case QEvent::Show: Shown(); break;
      case QEvent::Hide: watch_.Hidden(); break;
      // The focus gone: it reaches the form whether it is the window or sits in a frame of its
      // own.
      case QEvent::WindowDeactivate:
        if (onWayland_) {
          QTimer::singleShot(kAskAfterDeactivationMs, this, [this] {
            if (!form_.isActiveWindow()) AskFrame();
          });
        }
        break;
      default: break;
    }
  } else if (watched == surface && event->type() == QEvent::Expose) {
    const bool exposed = surface->isExposed();
    if (!onWayland_) {
      // On X the exposure follows the window's mapping: unexposed is off the screen.
      if (exposed) {
        Shown();
      } else {
        watch_.Hidden();
      }
    } else if (exposed && !exposed_) {
      // Qt takes a surface for unexposed while a frame goes unanswered, or while the compositor
      // says it is suspended, and exposes it again as the answer comes.
      FrameAnswered();
    }
    exposed_ = exposed;
  } else if (watched == surface && event->type() == QEvent::UpdateRequest && onWayland_) {
    FrameAnswered();
  }
  return QObject::eventFilter(watched, event);
}

void WindowPresence::Shown() {
  if (!std::exchange(shownBefore_, true)) {
    if (QWindow* surface = form_.window()->windowHandle()) surface->installEventFilter(this);
    return;
  }
  if (watch_.Shown()) emit cameBack();
}

void WindowPresence::AskFrame() {
  QWindow* surface = form_.window()->windowHandle();
  if (!onWayland_ || surface == nullptr || !form_.isVisible()) return;
  watch_.AskFrame(clock_.elapsed());
  // A frame drawn and committed asks the compositor for its answer; Qt delivers an update
  // request asked for meanwhile once the answer comes. An unexposed surface commits nothing,
  // and its exposure is the answer.
  if (!surface->isExposed()) return;
  form_.repaint();
  surface->requestUpdate();
}

void WindowPresence::FrameAnswered() {
  switch (watch_.FrameAnswered(clock_.elapsed())) {
    case AwayWatch::Next::kNothing: break;
    case AwayWatch::Next::kAskAgain:
      // Not from within the answer's own event.
      QTimer::singleShot(0, this, [this] { AskFrame(); });
      break;
    case AwayWatch::Next::kCameBack: emit cameBack(); break;
  }
}

}  // namespace vexa
