// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// For the window's tests: a test's Beeper as the window's sound, run on the window's thread the
// moment a beep starts, so that it can look at the window while the beep "sounds"; its answer
// comes from the event loop, as a real sound's does.
#pragma once

#include <QTimer>
#include <functional>
#include <utility>

#include "beeper.h"

namespace vexa {

class SoundHere final : public BeepSound {
 public:
  explicit SoundHere(Beeper& beeper) : beeper_(beeper) {}
  void Start(std::function<void(bool heard)> heard) override {
    const bool sounded = beeper_.Beep();
    QTimer::singleShot(0, [heard = std::move(heard), sounded] { heard(sounded); });
  }

 private:
  Beeper& beeper_;
};

}  // namespace vexa
