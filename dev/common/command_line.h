// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// How the developer programs read their command line: options "--name VALUE", a few switches
// "--name" that take no value, and operands (every argument that does not start with "--").
// Each program then says which options it knows and what their values may be.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "common/whole_number.h"

namespace vexa {

// One argument: an option with its value, a switch (value empty), or an operand (name empty).
struct Argument {
  std::string_view name;
  std::string_view value;
  bool operator==(const Argument&) const = default;
};

// The arguments after the program's name, in order; an option's value is the argument after
// it, whatever it looks like. Nothing when the last argument is an option with no value.
inline std::optional<std::vector<Argument>> SplitArguments(int argc, char** argv,
                                                           std::initializer_list<std::string_view> switches = {}) {
  std::vector<Argument> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--")) {
      arguments.push_back({{}, arg});
      continue;
    }
    bool isSwitch = false;
    for (const std::string_view name : switches) isSwitch = isSwitch || name == arg;
    if (isSwitch) {
      arguments.push_back({arg, {}});
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    arguments.push_back({arg, argv[++i]});
  }
  return arguments;
}

// An option's whole number (see WholeNumber) when it lies within [low, high].
inline std::optional<long> WholeNumberIn(std::string_view text, long low, long high) {
  const std::optional<long> value = WholeNumber(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace vexa
