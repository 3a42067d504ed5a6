// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <functional>

class QWidget;

namespace vexa {

// The window's waits for its display: the picture put on the screen before the game goes on,
// and taken by the X server or the Wayland compositor before a beep sounds; the game's Paint
// held until the server shows the whole window.
class DisplayWait {
 public:
  // window is the widget the game paints in.
  explicit DisplayWait(QWidget& window);

  // Paints the picture now, before the caller goes on, when the window is showing.
  void ShowNow();
  // ShowNow, then a round trip to the display server, so that the picture is on the screen
  // when the beep after it starts.
  void ShowBeforeBeep();
  // Runs then once the server shows the whole window, asking again every kShownRetryMs up to
  // kShownTries times; past the last try it runs anyway. Qt takes the window for exposed once
  // the window itself is mapped, while the manager's frame may still be unmapped or, in a
  // restore animation, still too small to show all of it. The first ask comes from the event
  // loop.
  void OnceShown(std::function<void()> then);
  // Whether OnceShown's then waits.
  bool Waiting() const { return waiting_; }

  static constexpr int kShownTries = 100;
  static constexpr int kShownRetryMs = 10;

 private:
  void Ask(int triesLeft);
  // On X: the window and all its ancestors, the manager's frame among them, are mapped, and
  // no ancestor cuts it off. True where there is no X server to ask.
  bool ShownByServer() const;

  QWidget& window_;
  std::function<void()> then_;
  bool waiting_ = false;
};

}  // namespace vexa
