// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-script: the game's window logic without a window, driven by commands on standard input.
#include <iostream>
#include <string>

#include "script_runner.h"

int main() {
  std::ios::sync_with_stdio(false);
  vexa::ScriptRunner runner(std::cout, std::cerr);
  runner.Start();
  std::string line;
  for (;;) {
    // Answers go out before the reader may wait for more input, so a person or a program at
    // the other end sees each answer at once, while a script already read stays batched.
    if (std::cin.rdbuf()->in_avail() <= 0) std::cout.flush();
    if (!std::getline(std::cin, line)) break;
    if (!runner.RunLine(line)) break;
  }
  std::cout.flush();
  return runner.ExitStatus();
}
