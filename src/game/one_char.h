// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cassert>
#include <string_view>

namespace vexa {

// A one-character string, or the empty one: what a grid cell reads as, and what the state's
// cell and side variables hold. Kept as one character so the analysis can read and compare
// cells as often as it does without building strings.
class OneCharString {
 public:
  constexpr OneCharString() = default;
  // Implicit, as a std::string is: cells and marks are assigned and compared as texts.
  constexpr OneCharString(std::string_view text) { *this = text; }
  constexpr OneCharString(const char* text) : OneCharString(std::string_view(text)) {}

  constexpr OneCharString& operator=(std::string_view text) {
    assert(text.size() <= 1);
    size_ = text.empty() ? 0 : 1;
    char_ = text.empty() ? '\0' : text[0];
    return *this;
  }

  constexpr OneCharString& operator=(const char* text) { return *this = std::string_view(text); }

  constexpr std::string_view View() const { return {&char_, size_}; }
  constexpr operator std::string_view() const { return View(); }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }

  friend constexpr bool operator==(const OneCharString& a, std::string_view b) { return a.View() == b; }
  friend constexpr bool operator==(const OneCharString& a, const char* b) { return a.View() == std::string_view(b); }
  friend constexpr bool operator==(const OneCharString& a, const OneCharString& b) { return a.View() == b.View(); }

 private:
  char char_ = '\0';
  std::size_t size_ = 0;
};

}  // namespace vexa
