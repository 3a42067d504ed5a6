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
  while (std::getline(std::cin, line)) {
    if (!runner.RunLine(line)) break;
  }
  std::cout.flush();
  return runner.ExitStatus();
}
