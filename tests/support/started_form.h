// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <initializer_list>

#include "support/fixed_draws.h"
#include "support/recorded_ops.h"
#include "ui/form1_events.h"

namespace vexa::test {

// The window's logic after start-up (Load and the first paint), with given draws and a
// recording window whose start-up operations have been taken.
struct StartedForm {
  explicit StartedForm(std::initializer_list<double> draws = {}) : random(draws) {
    form.Load();
    form.Paint();
    ops.Take();
  }
  GameState& State() { return form.MutableState(); }

  RecordedOps ops;
  FixedDraws random;
  Form1Events form{ops.window, random};
};

}  // namespace vexa::test
