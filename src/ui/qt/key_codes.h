// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// The window's key code of a Qt key: Esc is 27, Enter 13, Space 32, letters and digits their
// upper-case character codes, F1 to F12 112 to 123, and so on. 0 for a key with no code.
int KeyCodeOf(int qtKey);

inline constexpr int kEscapeCode = 27;

}  // namespace vexa
