// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The developer programs' reading of a whole-number option: digits only, at most 18 of them, so
// that the value always fits.
#pragma once

#include <optional>
#include <string_view>

namespace vexa {

inline std::optional<long> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace vexa
