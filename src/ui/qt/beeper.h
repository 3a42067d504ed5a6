// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// Sounds one beep and returns once it has been heard, so that beeps in a row stay distinct.
// Returns false when nothing could sound; the window then falls back to the toolkit's bell.
class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual bool Beep() = 0;
};

}  // namespace vexa
