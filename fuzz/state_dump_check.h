// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::fuzz {

// What is wrong with a state dump of vexa-script, or nothing: every line "name value" with the
// game state's names in their fixed order, each value in the form its type prints in (grids as
// seven rows joined by "/", region sizes as ten numbers, True or False, whole numbers, quoted
// texts), then the line "end" and nothing after it.
std::optional<std::string> CheckStateDump(std::string_view dump);

}  // namespace vexa::fuzz
