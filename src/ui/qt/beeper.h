// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <functional>

namespace vexa {

// Sounds one beep and returns once it has been heard, so that beeps in a row stay distinct.
// It may wait as long as the sound server takes to answer; the window runs it on a thread of
// its own (BeepThread). Returns false when nothing could sound.
class Beeper {
 public:
  virtual ~Beeper() = default;
  // Makes ready to sound, reaching the sound server where no connection is kept; false when
  // nothing can sound. Beep() after it sounds at once.
  virtual bool Reach() { return true; }
  virtual bool Beep() = 0;
};

// The window's beeps, sounded without holding the window's thread.
class BeepSound {
 public:
  virtual ~BeepSound() = default;
  // Starts one beep and returns at once. heard(true) comes once it has been heard, heard(false)
  // when nothing could sound; the window then rings the toolkit's bell. It comes on the
  // window's thread, from its event loop, or from within Start, where the window puts it off
  // until its event loop runs again.
  virtual void Start(std::function<void(bool heard)> heard) = 0;
};

}  // namespace vexa
