// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <cstdint>
#include <string>

// The soak through the real window: see main.cpp for what it does.
namespace vexa::window_soak {

struct SoakOptions {
  long games = 30;
  std::uint64_t seed = 1;
  long quietMs = 5;
  long monkeySeconds = 0;   // 0: presses only
  std::string soundServer;  // a file holding the sound server's pid, for the monkey
  std::string log, replay;
  bool memoryCheck = true;
  std::string vexa;
};

// Plays, checks, ends the program with Esc; 0 when every rule held and the program exited
// cleanly, 1 otherwise, with what went wrong on stderr.
int RunSoak(const SoakOptions& options);

}  // namespace vexa::window_soak
