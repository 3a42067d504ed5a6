// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-corpus: writes the scripts of the whole-game corpus. Each script is one window in which
// games follow one another; each game is picked among many candidates played from the position
// the previous one left, the one that reaches the branches of the computer's turn met least so
// far. Prints how often each branch was reached and fails when a required one never was.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "corpus_game.h"

namespace {

using vexa::corpus::Branch;
using vexa::corpus::BranchCounts;
using vexa::corpus::kBranches;

// The defaults keep 5 * 10 = 50 games and try 1000 candidates for each, 50000 in all.
struct Options {
  int scripts = 5;
  int games = 10;         // games per script
  int candidates = 1000;  // candidate games tried for each game kept
  std::uint64_t seed = 1;
  std::string dir;
};

// Nothing is returned for an unknown option, a value out of range, a second directory or none;
// main then prints the usage.
std::optional<Options> ReadOptions(int argc, char** argv) {
  const std::optional<std::vector<vexa::Argument>> arguments = vexa::SplitArguments(argc, argv);
  if (!arguments) return {};
  Options options;
  for (const auto& [arg, text] : *arguments) {
    if (arg.empty()) {
      if (!options.dir.empty()) return {};
      options.dir = text;
      continue;
    }
    // The value is checked before the name, with one range for all options, and 999999 fits an
    // int. Zero is refused, for --seed too. When an option is repeated, the last value counts.
    const std::optional<int> value = vexa::WholeNumberIn(text, 1, 999999);
    if (!value) return {};
    if (arg == "--scripts") {
      options.scripts = *value;
    } else if (arg == "--games") {
      options.games = *value;
    } else if (arg == "--candidates") {
      options.candidates = *value;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(*value);
    } else {
      return {};
    }
  }
  if (options.dir.empty()) return {};
  return options;
}

// Rare branches weigh most; one never reached so far outweighs everything else.
double Score(const BranchCounts& game, const BranchCounts& total) {
  double score = 0;
  for (int b = 0; b < kBranches; ++b) {
    if (game[b] == 0) continue;
    // A branch met 5 times in this game and 9 times so far adds min(5, 3) / (1 + 9) = 0.3. A
    // branch already met adds at most 3 / 2, so all 58 together stay far below the 1000 of a new
    // one.
    score +=
        total[b] == 0 ? 1000.0 : static_cast<double>(std::min<long>(game[b], 3)) / static_cast<double>(1 + total[b]);
  }
  return score;
}

std::string ScriptName(int script) {
  char name[32];
  // The number has at least two digits: script 1 gives games-01.vexa, script 100 gives
  // games-100.vexa. The buffer has room for the largest number ReadOptions lets through.
  std::snprintf(name, sizeof name, "games-%02d.vexa", script);
  return name;
}

}  // namespace

// Exit status 2 means a wrong command line, 1 a failed run or a required branch not reached, 0
// success.
int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr
        << "usage: vexa-corpus [--scripts N] [--games N] [--candidates N] [--seed S] DIR\n"
           "       writes DIR/games-01.vexa ... and prints how often each branch of the computer's turn was reached\n";
    return 2;
  }
  // The totals run on across scripts, so what an early script reached lowers its worth for the
  // later ones.
  BranchCounts total{};
  long games = 0;
  long turns = 0;
  try {
    for (int script = 1; script <= options->scripts; ++script) {
      vexa::corpus::Window window;
      const std::string name = ScriptName(script);
      std::ofstream out(options->dir + "/" + name);
      out << "# Whole games in one window, each followed by the state after nearly every event.\n"
          << "# vexa-corpus --seed " << options->seed << ", " << name << "; regenerate only after a deliberate change\n"
          << "# of the game's behaviour (see README.md).\n"
          << "state\n";
      for (int game = 1; game <= options->games; ++game) {
        std::optional<vexa::corpus::Game> best;
        // Scores start at 0, so with -1 even a game that reached no branch can be kept.
        double bestScore = -1;
        for (int c = 0; c < options->candidates; ++c) {
          // With seed 1, script 1 and game 1 the first candidate gets 1000003 + 100003 + 1009 =
          // 1101015. Game 2 starts 1009 higher, so the default 1000 candidates of the two games
          // share no seed.
          const std::uint64_t seed = options->seed * 1000003 + static_cast<std::uint64_t>(script) * 100003 +
                                     static_cast<std::uint64_t>(game) * 1009 + static_cast<std::uint64_t>(c);
          std::optional<vexa::corpus::Game> candidate = window.Play(seed, game == 1);
          if (!candidate) continue;
          const double score = Score(candidate->counts, total);
          // On equal scores the earlier candidate stays, which keeps the choice repeatable.
          if (score > bestScore) {
            bestScore = score;
            best = std::move(candidate);
          }
        }
        if (!best) throw std::runtime_error("no candidate game ended");
        out << "# game " << game << ": " << best->style << " play\n";
        best->WriteScript(out);
        for (int b = 0; b < kBranches; ++b) total[b] += best->counts[b];
        turns += best->turns;
        ++games;
        // The next game has to start where the script just written leaves the window; without this
        // its events would not fit the position.
        window.Keep(*best);
      }
      // The stream remembers a failed open or an earlier failed write, so one look after the last
      // game covers them.
      if (!out) throw std::runtime_error("cannot write " + options->dir + "/" + name);
    }
  } catch (const std::exception& e) {
    std::cerr << "vexa-corpus: " << e.what() << '\n';
    return 1;
  }
  std::cout << "vexa-corpus --seed " << options->seed << ": " << options->scripts << " scripts, " << games << " games, "
            << turns << " computer turns\n";
  int missing = 0;
  for (int b = 0; b < kBranches; ++b) {
    const auto branch = static_cast<Branch>(b);
    const bool required = vexa::corpus::Required(branch);
    // Name is found through the namespace of its argument, vexa::corpus, without a using
    // declaration.
    std::cout << "  " << Name(branch) << ' ' << total[b] << (required ? "" : " (not required)") << '\n';
    // Only required branches count as missing; the others are printed for information. The scripts
    // are already written by now, even when the run fails here.
    if (required && total[b] == 0) ++missing;
  }
  if (missing > 0) {
    std::cerr << "vexa-corpus: " << missing << " required branches never reached\n";
    return 1;
  }
  return 0;
}
