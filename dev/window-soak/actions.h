// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window_rules.h"

// What the soak does to the window besides pressing it, and the one-line text of every action,
// which its log holds and --replay reads back:
//   press X Y BUTTON (KIND)     a press at (X, Y) of the client area; KIND as the soak meant it
//   key KEYSYM                   a key typed into the window, which has the focus
//   minimise MS                  minimised, and restored MS later
//   cover MS                     another window over it for MS
//   beside MS                    another window beside it, with the focus, for MS
//   server stop|resume|kill      the sound server stopped (SIGSTOP), resumed, or killed
namespace vexa::window_soak {

enum class ActionKind { Press, Key, Minimise, Cover, Beside, ServerStop, ServerResume, ServerKill };

struct Action {
  ActionKind kind = ActionKind::Press;
  Press press;               // for a press
  std::uint32_t keysym = 0;  // for a key
  int ms = 0;                // how long, for minimise, cover and beside
};

std::string Describe(const Action& action);
// The action a line of the log describes; nothing for a line that describes none.
std::optional<Action> ParseAction(std::string_view line);

}  // namespace vexa::window_soak
