// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <optional>
#include <ostream>

namespace vexa {

// Answers --help (-h) and --version, which need no display, on out. Returns the exit status
// when one of them was asked for, so that the program ends there; otherwise nothing, and the
// window opens with Qt's own options taken from the command line.
std::optional<int> AnswerInformationOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace vexa
