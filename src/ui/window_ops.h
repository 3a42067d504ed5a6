// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kEndBlue{0, 0, 255};

// What the game's event logic asks of its window. Positions are twips of the client area.
// The real window performs these on the screen; vexa-script and the tests record them.
class WindowOps {
 public:
  virtual ~WindowOps() = default;
  // Clears the client area to the background colour; the text position goes to (0, 0).
  virtual void Clear() = 0;
  // Plots a point in the foreground colour; the text position moves there.
  virtual void Point(double x, double y) = 0;
  // An axis-aligned box between two opposite corners, in the given colour.
  virtual void Box(double x1, double y1, double x2, double y2, Colour colour) = 0;
  virtual void FontSize(double points) = 0;
  virtual void ForeColor(Colour colour) = 0;
  // Prints text at the text position, in the current font and foreground colour, without a
  // background; the text position moves right by the text's width.
  virtual void Text(std::string_view text) = 0;
  // Ends the line: x goes to 0 and y moves down by the current font's line height.
  virtual void NewLine() = 0;
  virtual void Beep() = 0;
  virtual void EnablePass(bool enabled) = 0;
  // Ends the program at once.
  virtual void Quit() = 0;
};

}  // namespace vexa
