// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

// Whether the window has come back to the screen after being away from it: hidden and shown
// again, or its surface unexposed and exposed again, whichever tells of it first.
//
// On Wayland Qt takes a surface for unexposed when a frame goes unanswered for 100 ms; a
// loaded compositor now and then answers one a little later, and the surface is exposed again
// a moment after. An unexposure alone that ends within leastUnexposedMs is therefore not an
// absence; a window hidden, or minimised away, stays unexposed for longer than that. Where the
// exposure follows the window's mapping (X), leastUnexposedMs is 0 and every unexposure counts.
namespace vexa {

class AwayWatch {
 public:
  explicit AwayWatch(long long leastUnexposedMs) : leastUnexposedMs_(leastUnexposedMs) {}

  void Hidden() {
    away_ = true;
    hidden_ = true;
  }
  void Unexposed(long long nowMs) {
    if (away_) return;
    away_ = true;
    unexposedAtMs_ = nowMs;
  }
  // Shown or exposed again: true, once, when the window was away.
  bool Back(long long nowMs) {
    if (!away_) return false;
    const bool counted = hidden_ || nowMs - unexposedAtMs_ >= leastUnexposedMs_;
    away_ = false;
    hidden_ = false;
    return counted;
  }

 private:
  long long leastUnexposedMs_;
  bool away_ = false;
  bool hidden_ = false;  // hidden, not only unexposed
  long long unexposedAtMs_ = 0;
};

}  // namespace vexa
