// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "command_line.h"

#include <string_view>

namespace vexa {

namespace {

// Printed verbatim by AnswerInformationOption, which does the matching itself: an option added
// there needs its line here too.
constexpr std::string_view kHelp =
    "Usage: vexa [OPTION]... [QT OPTION]...\n"
    "Dots and boxes against the computer on a lattice of 4 x 4 dots, in a window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME and -display DISPLAY, are taken too;\n"
    "any other argument is ignored. The window needs an X11 or Wayland desktop session.\n"
    "\n"
    "Press any mouse button over an edge to draw it; Esc ends the program.\n"
    "See vexa(6).\n";

}  // namespace

// The first match in argument order wins: "--version -h" prints only the version. Values of Qt's
// options are not skipped, so "-display -h" prints the help.
std::optional<int> AnswerInformationOption(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kHelp;
      return 0;
    }
    if (argument == "--version") {
      // VEXA_VERSION must be a string literal, since it is joined to its neighbours at compile
      // time.
      out << "vexa " VEXA_VERSION "\n";
      return 0;
    }
  }
  // Not 0, which would be a successful exit status.
  return std::nullopt;
}

}  // namespace vexa
