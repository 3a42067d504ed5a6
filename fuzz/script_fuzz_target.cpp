// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The fuzz target: any bytes as the lines of a vexa-script, run by the script reader and the
// game behind it. Each line's answer must be well formed, and so must the state dump afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "script_runner.h"
#include "state_dump.h"
#include "state_dump_check.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "vexa-script-fuzz: %s\n", what.c_str());
  std::abort();
}

std::string_view LastLine(std::string_view text) {
  text.remove_suffix(1);
  return text.substr(text.rfind('\n') + 1);
}

// A line's output, if any, ends with its line end; a command that answers ends with the report
// line on the board as it now stands; a refused line gets one message naming its number.
void CheckAnswer(const std::string& out, const std::string& err, int lineNumber, const vexa::GameState& s) {
  if (!out.empty() && out.back() != '\n') Fail("output without a line end: " + out);
  const std::string_view last = out.empty() ? std::string_view() : LastLine(out);
  if (last.substr(0, 3) == "ok ") {
    const std::string board = "ok board=" + vexa::JoinedRows(s.board) + " beeps=";
    if (last.substr(0, board.size()) != board) Fail("report line on another board: " + std::string(last));
  }
  const std::string prefix = "vexa-script: line " + std::to_string(lineNumber) + ": ";
  if (!err.empty() && (err.compare(0, prefix.size(), prefix) != 0 || err.find('\n') != err.size() - 1)) {
    Fail("message not of the form \"" + prefix + "WHAT\": " + err);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out;
  std::ostringstream err;
  vexa::ScriptRunner runner(out, err);
  runner.Start();
  if (!out.str().empty() || !err.str().empty()) Fail("start-up printed something");
  std::string_view text(reinterpret_cast<const char*>(data), size);
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const bool more = runner.RunLine(text.substr(0, end));
    CheckAnswer(out.str(), err.str(), ++lineNumber, runner.State());
    // Each line's answer is checked and dropped, so a long script holds one line's output only.
    out.str("");
    err.str("");
    if (!more || end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  std::ostringstream dump;
  vexa::DumpState(runner.State(), dump);
  if (const std::optional<std::string> problem = vexa::fuzz::CheckStateDump(dump.str())) Fail(*problem);
  return 0;
}
