// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "display_wait.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "display_sync.h"

namespace vexa {

DisplayWait::DisplayWait(QWidget& window) : window_(window) {}

void DisplayWait::ShowNow() {
  if (!window_.isVisible()) return;
  const QWindow* surface = window_.window()->windowHandle();
  if (surface == nullptr || !surface->isExposed()) return;
  window_.repaint();
}

void DisplayWait::ShowBeforeBeep() {
  ShowNow();
  SyncWithDisplay();  // which display it was does not matter here
}

void DisplayWait::OnceShown(std::function<void()> then) {
  then_ = std::move(then);
  Ask(kShownTries);
}

void DisplayWait::Ask(int triesLeft) {
  waiting_ = true;
  // The timers go with the window, which owns this.
  QTimer::singleShot(triesLeft == kShownTries ? 0 : kShownRetryMs, &window_, [this, triesLeft] {
    if (triesLeft > 0 && !ShownByServer()) {
      Ask(triesLeft - 1);
      return;
    }
    waiting_ = false;
    std::exchange(then_, nullptr)();
  });
}

bool DisplayWait::ShownByServer() const { return window_.internalWinId() == 0 || WhollyShown(window_.internalWinId()); }

}  // namespace vexa
