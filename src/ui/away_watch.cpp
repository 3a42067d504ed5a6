// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "ui/away_watch.h"

namespace vexa {

void AwayWatch::Hidden() {
  away_ = true;
  hidden_ = true;
}

bool AwayWatch::Shown() {
  if (!hidden_) return false;
  hidden_ = false;
  away_ = false;
  asked_ = false;  // a frame asked before the absence tells nothing of it
  return true;
}

void AwayWatch::AskFrame(long long nowMs) {
  if (asked_) return;
  asked_ = true;
  askedAtMs_ = nowMs;
}

AwayWatch::Next AwayWatch::FrameAnswered(long long nowMs) {
  if (!asked_) return Next::kNothing;
  asked_ = false;
  if (nowMs - askedAtMs_ >= kLateMs) {
    // Not shown meanwhile, or shown only now: a frame asked now tells which.
    away_ = true;
    return Next::kAskAgain;
  }
  if (!away_ || hidden_) return Next::kNothing;
  away_ = false;
  return Next::kCameBack;
}

}  // namespace vexa
