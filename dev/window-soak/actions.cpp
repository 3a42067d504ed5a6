// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "actions.h"

#include <sstream>

namespace vexa::window_soak {

// Turns actions into single lines of text and back, so that a run's log can be done again. The
// soak writes a line before it does the action, and Replay stops at the first line that parses to
// nothing. Both directions must agree on verbs and number order. Text after the expected fields is
// ignored.
std::string Describe(const Action& action) {
  switch (action.kind) {
    case ActionKind::Press:
      return "press " + std::to_string(action.press.x) + ' ' + std::to_string(action.press.y) + ' ' +
             std::to_string(action.press.button) + " (" + Describe(action.press) + ')';
    case ActionKind::Key: return "key " + std::to_string(action.keysym);
    case ActionKind::Minimise: return "minimise " + std::to_string(action.ms);
    case ActionKind::Cover: return "cover " + std::to_string(action.ms);
    case ActionKind::Beside: return "beside " + std::to_string(action.ms);
    case ActionKind::ServerStop: return "server stop";
    case ActionKind::ServerResume: return "server resume";
    case ActionKind::ServerKill: return "server kill";
  }
  return {};
}

std::optional<Action> ParseAction(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string verb;
  in >> verb;
  Action action;
  if (verb == "press") {
    // The kind in brackets is not read back, so a replayed press carries only its point and
    // button.
    action.press.kind = PressKind::Between;
    if (!(in >> action.press.x >> action.press.y >> action.press.button)) return std::nullopt;
    if (action.press.button < 1 || action.press.button > 3) return std::nullopt;
    return action;
  }
  if (verb == "key") {
    long long keysym = 0;
    // Read signed and wide, so "key -1" is refused here instead of wrapping to a large unsigned
    // keysym.
    if (!(in >> keysym) || keysym <= 0 || keysym > 0xffffff) return std::nullopt;
    action.kind = ActionKind::Key;
    action.keysym = static_cast<std::uint32_t>(keysym);
    return action;
  }
  if (verb == "minimise" || verb == "cover" || verb == "beside") {
    // Both ends are allowed: "cover 60000" parses, "cover 60001" does not.
    if (!(in >> action.ms) || action.ms < 0 || action.ms > 60000) return std::nullopt;
    action.kind = verb == "minimise" ? ActionKind::Minimise : verb == "cover" ? ActionKind::Cover : ActionKind::Beside;
    return action;
  }
  if (verb == "server") {
    std::string what;
    in >> what;
    if (what == "stop")
      action.kind = ActionKind::ServerStop;
    else if (what == "resume")
      action.kind = ActionKind::ServerResume;
    else if (what == "kill")
      action.kind = ActionKind::ServerKill;
    else
      return std::nullopt;
    return action;
  }
  // An empty line leaves verb empty and ends here too.
  return std::nullopt;
}

}  // namespace vexa::window_soak
