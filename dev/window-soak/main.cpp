// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-window-soak: plays random games in the built program's real window from outside, in the
// X server of $DISPLAY under a window manager. Every press is a real pointer event; after each
// one the window's pixels are read from the server and checked against the rules a player
// relies on. Ends the program with Esc and requires it to exit with status 0.
//
// With --monkey SECONDS it also, at random, types keys, minimises and restores the window,
// covers it, takes the focus beside it, and stops, resumes and kills the sound server whose pid
// the file of --sound-server names (whoever started it starts it again); it answers every ping
// within a second throughout, and a picture is checked once the window is idle. It stops after
// SECONDS, or the games. --log FILE writes every action as it is done; --replay FILE does the
// actions of such a log again, checking that the program lives, answers and shows a picture
// that keeps the rules of any picture. --memory-check 0 leaves out the check of resident memory
// (a sanitizer's quarantine grows).
//
//   vexa-window-soak [--games N] [--seed S] [--quiet-ms MS] [--monkey SECONDS] [--sound-server PIDFILE]
//                    [--log FILE] [--replay FILE] [--memory-check 0|1] PATH-OF-VEXA
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "soak.h"

namespace {

using vexa::WholeNumber;
using vexa::window_soak::SoakOptions;

std::optional<SoakOptions> ReadOptions(int argc, char** argv) {
  const std::optional<std::vector<vexa::Argument>> arguments = vexa::SplitArguments(argc, argv);
  if (!arguments) return std::nullopt;
  SoakOptions options;
  for (const auto& [arg, text] : *arguments) {
    if (arg.empty()) {
      if (!options.vexa.empty()) return std::nullopt;
      options.vexa = text;
      continue;
    }
    if (arg == "--sound-server" || arg == "--log" || arg == "--replay") {
      (arg == "--sound-server" ? options.soundServer : arg == "--log" ? options.log : options.replay) = text;
      continue;
    }
    const std::optional<long> value = WholeNumber(text);
    if (!value) return std::nullopt;
    if (arg == "--games" && *value >= 1) {
      options.games = *value;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(*value);
    } else if (arg == "--quiet-ms" && *value >= 1 && *value <= 10000) {
      options.quietMs = *value;
    } else if (arg == "--monkey" && *value >= 1) {
      options.monkeySeconds = *value;
    } else if (arg == "--memory-check" && *value <= 1) {
      options.memoryCheck = *value == 1;
    } else {
      return std::nullopt;
    }
  }
  if (options.vexa.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<SoakOptions> options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: vexa-window-soak [--games N] [--seed S] [--quiet-ms MS] [--monkey SECONDS]\n"
                 "                        [--sound-server PIDFILE] [--log FILE] [--replay FILE] [--memory-check 0|1]\n"
                 "                        PATH-OF-VEXA\n");
    return 2;
  }
  if (access(options->vexa.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "vexa-window-soak: %s is not a program that can be run\n", options->vexa.c_str());
    return 2;
  }
  return vexa::window_soak::RunSoak(*options);
}
