// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <string_view>

#include "window_picture.h"

namespace vexa::window_soak::test {

// A picture written as Describe prints it: seven grid rows, corners "+", bars "-" and "|",
// marks "X" and "O" in black, "x" and "o" in blue, blanks for free bars and empty boxes.
inline Picture FromText(const std::array<std::string_view, 7>& rows, bool passEnabled) {
  Picture picture;
  for (int row = 0; row < 7; ++row) {
    const std::string_view line = rows[row];
    auto at = [&line](int i) { return i < static_cast<int>(line.size()) ? line[i] : ' '; };
    if (row % 2 == 0) {
      for (int i = 0; i < 3; ++i) picture.drawn[3 * (row / 2) + i] = at(2 * i + 1) == '-';
      continue;
    }
    const int r = row / 2;
    for (int b = 0; b <= 3; ++b) picture.drawn[12 + 3 * b + r] = at(2 * b) == '|';
    for (int c = 0; c < 3; ++c) {
      const char shown = at(2 * c + 1);
      Mark& mark = picture.marks[3 * r + c];
      if (shown == 'X' || shown == 'x') mark.letter = Letter::X;
      if (shown == 'O' || shown == 'o') mark.letter = Letter::O;
      mark.ink = shown == 'x' || shown == 'o' ? Ink::Blue : Ink::Black;
    }
  }
  picture.passEnabled = passEnabled;
  return picture;
}

}  // namespace vexa::window_soak::test
