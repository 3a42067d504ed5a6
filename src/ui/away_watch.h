// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

// Whether the window has come back to the screen after being away from it, decided from what
// the display tells the window, on a clock the caller gives.
//
// On X the server says it: the window is unmapped, minimised or unexposed, and mapped and
// exposed again. A Wayland compositor says nothing of the kind; it answers a frame the window
// asks for when it shows the window, and a window it does not show gets its frames late
// (throttled, say once a second) or not at all until it shows it again. So on Wayland the
// window asks for frames (AskFrame) and reports each answer (FrameAnswered): an answer slower
// than kLateMs means the window was away, and it asks again; an answer within kLateMs after
// that means it is on the screen again. A frame answered late by a busy compositor, but
// within kLateMs, is no absence.
namespace vexa {

class AwayWatch {
 public:
  // What the window is to do after a frame's answer.
  enum class Next { kNothing, kAskAgain, kCameBack };

  // Far longer than a loaded compositor takes to answer a frame, far shorter than a minimise.
  static constexpr long long kLateMs = 500;

  // Hidden by the program or the display: minimised, unmapped or unexposed on X.
  void Hidden();
  // Shown or exposed again: true, once, when the window was hidden.
  bool Shown();

  // The window asked for a frame at nowMs. An ask while one is unanswered is the same ask: the
  // compositor answers the first.
  void AskFrame(long long nowMs);
  // The frame asked for was answered at nowMs; an answer nothing asked for changes nothing.
  Next FrameAnswered(long long nowMs);

 private:
  bool away_ = false;
  bool hidden_ = false;  // hidden, not only slow to answer
  bool asked_ = false;
  long long askedAtMs_ = 0;
};

}  // namespace vexa
