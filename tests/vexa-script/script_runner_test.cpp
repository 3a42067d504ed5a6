// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/cells.h"
#include "script_runner.h"
#include "support/board_picture.h"

namespace vexa {
namespace {

// A script run from its lines, with what it printed and its exit status.
struct ScriptRun {
  // Drives the runner as the command-line tool does: Start once, then RunLine until it returns
  // false, which leaves the remaining lines unread.
  explicit ScriptRun(const std::vector<std::string>& lines) : runner(out, err) {
    runner.Start();
    for (const std::string& line : lines) {
      // Counted before the call, so the line that ends the run is included.
      ++read;
      if (!runner.RunLine(line)) break;
    }
  }
  std::vector<std::string> OutLines() const { return Split(out.str()); }
  std::vector<std::string> ErrLines() const { return Split(err.str()); }
  // Newlines are dropped: text that ends in one gives no extra empty entry, and empty text gives
  // an empty list.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Both streams must stay declared above runner, because members are constructed in declaration
  // order and runner is built on them.
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner;
  int read = 0;
};

// One character per cell, seven to a row, with slashes between rows: '.' is a free edge, ',' a
// corner or an open box. A drawn edge in an odd row shows as '-'.
const char* const kEmptyReport = "ok board=,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,., beeps=0 pass=on";

TEST(ScriptRunner, ReadsDecimalNumbersWithoutExponent) {
  // None of these points hits an edge, so an accepted number shows as a report of the untouched
  // board.
  for (const char* word : {"-3", "0.5", "960.", ".5", "+2", "007", "-.5", "123456789012345678901234567890"}) {
    ScriptRun run({std::string("press ") + word + " 100"});
    EXPECT_EQ(run.OutLines(), std::vector<std::string>{kEmptyReport}) << word;
    EXPECT_EQ(run.err.str(), "") << word;
    EXPECT_EQ(run.runner.ExitStatus(), 0) << word;
  }
  // The whole word must be a plain decimal. The C library's strtod would take 1e3, 0x10, inf and
  // nan, and would stop quietly partway through 1.2.3 or 5-.
  for (const char* word : {"1e3", ".", "-", "+", "1.2.3", "0x10", "1,5", "inf", "nan", "--1", "5-", "1.5e"}) {
    ScriptRun run({std::string("press 100 ") + word});
    EXPECT_EQ(run.out.str(), "") << word;
    EXPECT_EQ(run.err.str(), std::string("vexa-script: line 1: press: not a number: ") + word + "\n") << word;
    EXPECT_EQ(run.runner.ExitStatus(), 2) << word;
  }
}

TEST(ScriptRunner, EdgePressesTheCentreOfEachEdgesHitArea) {
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      if (!IsEdgeCell(row, col)) continue;
      // The first draw answers the press: Int(25 * 0.5) = 12, the edge at row 7, column 6. For the
      // press on that very edge the second draw is needed, 0.04 for edge 1.
      ScriptRun run({"draws 0.5 0.04", "edge " + std::to_string(row) + " " + std::to_string(col)});
      EXPECT_EQ(CellAt(run.runner.State().board, row, col), DrawnMark(row)) << row << " " << col;
      EXPECT_EQ(run.err.str(), "");
    }
  }
}

TEST(ScriptRunner, RefusedLinesChangeNothingAndNameTheirLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"edge 2 2", "edge: not an edge cell: 2 2"},
      {"edge 0 1", "edge: not an edge cell: 0 1"},
      {"edge 7 8", "edge: not an edge cell: 7 8"},
      {"edge -1 2", "edge: not an edge cell: -1 2"},
      {"edge 1.5 2", "edge: not an edge cell: 1.5 2"},
      {"edge 1 x", "edge: not a number: x"},
      {"edge 1 2 3", "edge: wrong number of words"},
      {"press 5", "press: wrong number of words"},
      {"pass now", "pass: wrong number of words"},
      {"new game", "new: wrong number of words"},
      {"paint 1", "paint: wrong number of words"},
      {"key", "key: wrong number of words"},
      {"key 1e1", "key: not a number: 1e1"},
      {"trace", "trace: wrong number of words"},
      {"trace ON", "trace: expected on or off: ON"},
      {"state now", "state: wrong number of words"},
      {"draws", "draws: wrong number of words"},
      {"draws 1", "draws: draw outside 0 <= R < 1: 1"},
      {"draws 0.2 -0.1", "draws: draw outside 0 <= R < 1: -0.1"},
      {"draws 0.5 x", "draws: not a number: x"},
      {"Edge 1 2", "not a command: Edge"},
      {"quit", "not a command: quit"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A refused draws line appends nothing: the next pass takes 0.3 (edge 7), not 0.5.
    ScriptRun run({"# a comment", c.line, "draws 0.3", "pass", "state"});
    EXPECT_EQ(run.ErrLines(), std::vector<std::string>{std::string("vexa-script: line 2: ") + c.message}) << c.line;
    ASSERT_FALSE(run.OutLines().empty()) << c.line;
    // The first report is the pass's, since neither a refused line nor draws prints one. Int(25 *
    // 0.3) = 7, the first edge of row 5.
    EXPECT_EQ(run.OutLines()[0], "ok board=,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,-,.,.,/.,.,.,./,.,.,., beeps=0 pass=off")
        << c.line;
    EXPECT_EQ(run.runner.ExitStatus(), 2) << c.line;
  }
}

TEST(ScriptRunner, SkipsBlankAndCommentLinesAndAcceptsTabsAndCrLf) {
  // Only the last three lines report. The first edge line draws edge 1 and the reply takes 0.5,
  // edge 12; the last names the same cell as 2.0, already drawn, so it beeps twice and leaves 0.3
  // unused.
  ScriptRun run({"", "   \t ", "  # edge 1 2", "draws\t0.5 \t0.3\r", "edge\t1  2\r", "key 2.5", "edge 1 2.0"});
  // clang-format off
  const std::vector<std::string> expected = {
      "ok board=,-,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,-, beeps=0 pass=off",
      "ok board=,-,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,-, beeps=0 pass=off",
      "ok board=,-,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,-, beeps=2 pass=off",
  };
  // clang-format on
  EXPECT_EQ(run.OutLines(), expected);
  EXPECT_EQ(run.err.str(), "");
  EXPECT_EQ(run.runner.ExitStatus(), 0);
}

TEST(ScriptRunner, EscReportsThenStopsReading) {
  for (const char* esc : {"key 27", "key 27.0", "key +27."}) {
    // The refused first line sets the exit status to 2 without stopping the run; Esc stops it at
    // the third line, so the edge line is never read.
    ScriptRun run({"bogus", "trace on", esc, "edge 1 2"});
    EXPECT_EQ(run.OutLines(), (std::vector<std::string>{"quit", kEmptyReport})) << esc;
    EXPECT_EQ(run.read, 3) << esc;
    EXPECT_EQ(run.runner.ExitStatus(), 2) << esc << ": an earlier line was refused";
  }
  // Esc by itself is no error: with no refused line the status stays 0.
  ScriptRun clean({"key 27"});
  EXPECT_EQ(clean.runner.ExitStatus(), 0);
}

TEST(ScriptRunner, PassWhileDisabledOnlyReports) {
  // The first pass uses the only queued draw and turns Pass off, so the second has to repeat the
  // same report.
  ScriptRun run({"draws 0.5", "pass", "pass"});
  const std::string unchanged = "ok board=,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,.,/.,.,.,./,.,.,-, beeps=0 pass=off";
  EXPECT_EQ(run.OutLines(), (std::vector<std::string>{unchanged, unchanged}));
}

TEST(ScriptRunner, TraceLinesUseShortestNumbersAndUpperCaseColours) {
  EXPECT_EQ(FormatNumber(700), "700");
  EXPECT_EQ(FormatNumber(15.75), "15.75");
  EXPECT_EQ(FormatNumber(960.5), "960.5");
  EXPECT_EQ(FormatNumber(-0.25), "-0.25");
  // Large values are written out in full, in keeping with the reader, which refuses exponents.
  EXPECT_EQ(FormatNumber(1e20), "100000000000000000000");
  // Each component takes two digits, so 0 becomes 00.
  EXPECT_EQ(FormatColour(Colour{0, 0, 255}), "#0000FF");
  EXPECT_EQ(FormatColour(Colour{171, 205, 239}), "#ABCDEF");
}

}  // namespace
}  // namespace vexa
