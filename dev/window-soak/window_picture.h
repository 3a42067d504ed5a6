// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the game's window shows, read from its pixels alone: which edges have their bar drawn,
// which boxes hold a mark and in which colour, and whether "Pass" is enabled.
namespace vexa::window_soak {

// The window's client area as 0x00RRGGBB pixels, one logical pixel each (device pixel ratio 1).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

inline constexpr int kClientWidthPx = 302;
inline constexpr int kClientHeightPx = 368;

enum class Letter : char { None = ' ', X = 'X', O = 'O' };
enum class Ink : char { Black = 'K', Blue = 'B' };

struct Mark {
  Letter letter = Letter::None;
  Ink ink = Ink::Black;
  friend bool operator==(const Mark&, const Mark&) = default;
};

struct Picture {
  std::array<bool, 24> drawn{};  // in the order of kEdgeAreas
  std::array<Mark, 9> marks{};   // box (r, c) at 3 (r - 1) + (c - 1)
  bool passEnabled = false;
  friend bool operator==(const Picture&, const Picture&) = default;

  int DrawnCount() const;
  int MarkCount() const;
};

// The picture, or what could not be read: a bar neither drawn nor free, a box with a stray
// speck or mixed colours, a missing lattice point, a caption of neither colour.
struct Reading {
  Picture picture;
  std::vector<std::string> unclear;
};
Reading ReadPicture(const Pixels& pixels);

// The picture as text, one grid row after another: corners "+", bars "-" and "|", marks "X"
// and "O" in black, "x" and "o" in blue, then whether "Pass" is enabled.
std::string Describe(const Picture& picture);

// The four edges (indices into kEdgeAreas) around box b (0..8).
std::array<int, 4> SidesOfBox(int box);

}  // namespace vexa::window_soak
