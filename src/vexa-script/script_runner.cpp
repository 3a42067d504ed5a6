// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "script_runner.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/cells.h"
#include "state_dump.h"
#include "ui/board_geometry.h"

namespace vexa {

namespace {

// Runs script lines against the game's form, with a recording window and queued random draws in
// place of the real ones. A line is split into words and its arguments are checked in full before
// the form or the queue is touched, which is how a refused line changes nothing. Commands that act
// on the form fall through to the end of RunLine and are answered by Report; the others return
// early without that answer. Start has to come before the first line, since it loads the form.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number: an optional sign, digits, an optional fraction; no exponent.
std::optional<double> ParseNumber(std::string_view word) {
  std::size_t at = 0;
  // A lone sign passes this step and is refused below, where at least one digit is required.
  if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < word.size() && IsDigit(word[at])) ++at, ++digits;
  if (at < word.size() && word[at] == '.') {
    ++at;
    while (at < word.size() && IsDigit(word[at])) ++at, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" are numbers while "." and
  // "-" are not. Anything left over, as in "1e3", is refused too.
  if (digits == 0 || at != word.size()) return std::nullopt;
  // The text is plain decimal now; the program never changes the C locale, so "." is the point.
  const std::string text(word);
  return std::strtod(text.c_str(), nullptr);
}

// A run of digits too large for a double comes out of strtod as infinity, which equals its own
// floor; the finite test keeps it from counting as whole.
bool IsWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace

// The form is built from window_ and random_, so both must stay declared before form_ in the
// class.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), window_(out), form_(window_, random_) {}

void ScriptRunner::Start() {
  form_.Load();
  form_.Paint();
}

void ScriptRunner::Refuse(std::string_view what) {
  anyError_ = true;
  err_ << "vexa-script: line " << lineNumber_ << ": " << what << '\n';
}

void ScriptRunner::Report() {
  // TakeBeeps sets the count back to zero, so an answer holds just the beeps since the one before.
  out_ << "ok board=" << JoinedRows(form_.State().board) << " beeps=" << window_.TakeBeeps()
       << " pass=" << (window_.PassEnabled() ? "on" : "off") << '\n';
}

bool ScriptRunner::RunLine(std::string_view line) {
  // Counted before blank lines and comments are skipped, so that the number in an error matches
  // the line in the script.
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty() || words[0].front() == '#') return true;

  const std::string command(words[0]);
  const std::size_t args = words.size() - 1;
  auto refuse = [&](const std::string& what) {
    // A refusal returns true: the script goes on, and the error shows in the exit status.
    Refuse(command + ": " + what);
    return true;
  };
  auto wrongCount = [&] { return refuse("wrong number of words"); };
  // Every word from the first argument on as a number, or the first that is not one.
  std::vector<double> numbers;
  auto readNumbers = [&]() -> std::optional<std::string_view> {
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::optional<double> value = ParseNumber(words[i]);
      if (!value) return words[i];
      numbers.push_back(*value);
    }
    return std::nullopt;
  };

  if (command == "draws") {
    if (args == 0) return wrongCount();
    if (auto bad = readNumbers()) return refuse("not a number: " + std::string(*bad));
    // All draws are checked before the first is queued: "draws 0.5 1.5" queues nothing. The
    // command is words[0], so numbers[1] came from words[2].
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (!(numbers[i] >= 0 && numbers[i] < 1)) return refuse("draw outside 0 <= R < 1: " + std::string(words[i + 1]));
    }
    for (const double draw : numbers) random_.Append(draw);
    return true;
  }
  if (command == "press" || command == "edge") {
    if (args != 2) return wrongCount();
    if (auto bad = readNumbers()) return refuse("not a number: " + std::string(*bad));
    double x = numbers[0];
    double y = numbers[1];
    if (command == "edge") {
      // The range is tested before the casts, as converting a double that does not fit an int is
      // undefined. Anything else becomes (0, 0), outside the grid, for the edge test to turn down.
      const bool inGrid = IsWhole(x) && IsWhole(y) && x >= 1 && x <= 7 && y >= 1 && y <= 7;
      const int row = inGrid ? static_cast<int>(x) : 0;
      const int col = inGrid ? static_cast<int>(y) : 0;
      if (!IsEdgeCell(row, col)) {
        return refuse("not an edge cell: " + std::string(words[1]) + " " + std::string(words[2]));
      }
      // The centre of the edge's hit area.
      const Rect bar = BarOfEdge(row, col);
      x = bar.CentreX();
      y = bar.CentreY();
    }
    form_.MouseDown(1, 0, x, y);
  } else if (command == "pass" || command == "new" || command == "paint") {
    if (args != 0) return wrongCount();
    if (command == "pass") {
      // A disabled button takes no click, yet the command is still answered.
      if (window_.PassEnabled()) form_.Command2_Click();
    } else if (command == "new") {
      form_.Command1_Click();
    } else {
      form_.Paint();
    }
  } else if (command == "key") {
    if (args != 1) return wrongCount();
    if (auto bad = readNumbers()) return refuse("not a number: " + std::string(*bad));
    const double code = numbers[0];
    // The bound keeps the cast within an int. A code that is fractional or too large is not
    // refused: no key is pressed and the answer follows.
    if (IsWhole(code) && std::fabs(code) < 1e9) form_.KeyDown(static_cast<int>(code));
  } else if (command == "trace") {
    if (args != 1) return wrongCount();
    if (words[1] != "on" && words[1] != "off") return refuse("expected on or off: " + std::string(words[1]));
    window_.SetTracing(words[1] == "on");
    return true;
  } else if (command == "state") {
    if (args != 0) return wrongCount();
    DumpState(form_.State(), out_);
    return true;
  } else {
    Refuse("not a command: " + command);
    return true;
  }
  Report();
  // Report comes first, so the command that ends the program is answered as well.
  return !window_.QuitRequested();
}

}  // namespace vexa
