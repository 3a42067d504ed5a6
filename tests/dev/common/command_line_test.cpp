// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

// Checks two command-line helpers against tables of cases: one sorts arguments into options with
// values, switches and operands, the other reads a whole number within bounds. In both tables
// nullopt stands for a refusal, while an empty vector is a success that found no arguments. Split
// builds an argv from strings owned by the test, and those strings must live until the result has
// been compared.
struct SplitCase {
  const char* what;
  std::vector<std::string> args;  // after the program's name
  std::optional<std::vector<Argument>> expected;
};

// The views it returns point into args.
std::optional<std::vector<Argument>> Split(std::vector<std::string>& args) {
  // The program's name takes the first place, as in main; no expected result contains it, so the
  // splitter has to pass over it.
  std::vector<char*> argv{const_cast<char*>("program")};
  for (std::string& arg : args) argv.push_back(arg.data());
  return SplitArguments(static_cast<int>(argv.size()), argv.data(), {"--show-accepted", "--quiet"});
}

// A listed switch counts as one only where a new argument may start. In "--games --quiet" the
// second word is already the value of the first, so one pair results and no switch.
TEST(SplitArguments, TellsOptionsSwitchesAndOperandsApart) {
  using A = std::vector<Argument>;
  const SplitCase cases[] = {
      {"nothing", {}, A{}},
      {"an option takes the next argument", {"--games", "3"}, A{{"--games", "3"}}},
      {"a listed switch takes none", {"--show-accepted", "--games", "3"}, A{{"--show-accepted", ""}, {"--games", "3"}}},
      {"an operand has no name", {"DIR"}, A{{"", "DIR"}}},
      {"a single dash is an operand", {"-x", "-"}, A{{"", "-x"}, {"", "-"}}},
      {"operands and options in any order", {"a", "--seed", "1", "b"}, A{{"", "a"}, {"--seed", "1"}, {"", "b"}}},
      {"a value that looks like an option is still the value", {"--log", "--games"}, A{{"--log", "--games"}}},
      {"so is a switch's name", {"--games", "--quiet"}, A{{"--games", "--quiet"}}},
      {"a switch is its whole name: a longer option takes a value", {"--quiet-ms", "5"}, A{{"--quiet-ms", "5"}}},
      {"an empty value", {"--log", ""}, A{{"--log", ""}}},
      {"an unknown option is handed on for the program to refuse", {"--bogus", "1"}, A{{"--bogus", "1"}}},
      {"the last option lacks its value", {"--games"}, std::nullopt},
      {"after others", {"DIR", "--seed", "1", "--games"}, std::nullopt},
      {"a switch last is whole", {"--games", "3", "--quiet"}, A{{"--games", "3"}, {"--quiet", ""}}},
  };
  for (const SplitCase& c : cases) {
    // A copy, because the table is const and argv needs writable characters. It stays in scope
    // until the comparison is done.
    std::vector<std::string> args = c.args;
    EXPECT_EQ(Split(args), c.expected) << c.what;
  }
}

// Both bounds belong to the range. "-1" is refused although -1 lies within -5 to 10, so it is the
// sign that is turned down and not the value. The rows with 18 digits need a long of 64 bits.
TEST(WholeNumberIn, KeepsTheBoundsAndRefusesWhatIsNoNumber) {
  struct Case {
    const char* text;
    long low, high;
    std::optional<long> expected;
  };
  const Case cases[] = {
      {"1", 1, 999999, 1},
      {"999999", 1, 999999, 999999},
      {"0", 1, 999999, std::nullopt},
      {"1000000", 1, 999999, std::nullopt},
      {"007", 1, 10, 7},
      {"", 0, 10, std::nullopt},
      {"-1", -5, 10, std::nullopt},
      {"+1", 0, 10, std::nullopt},
      {"1x", 0, 10, std::nullopt},
      {" 1", 0, 10, std::nullopt},
      {"999999999999999999", 0, 999999999999999999L, 999999999999999999L},
      {"1000000000000000000", 0, 999999999999999999L, std::nullopt},  // 19 digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeNumberIn(c.text, c.low, c.high), c.expected)
        << '"' << c.text << "\" in [" << c.low << ", " << c.high << ']';
  }
}

}  // namespace
}  // namespace vexa
