// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-soak: random games through the window's logic in-process, every event checked against the
// rules a player relies on. Prints games per second, each broken rule once with a vexa-script
// that replays it, and how often the game's own exceptions to those rules came up.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "soak_session.h"

namespace {

using vexa::WholeNumber;

using vexa::soak::Accepted;
using vexa::soak::kAcceptedKinds;

// scriptGames picks the mode: above zero main writes a script and ignores games and showAccepted;
// zero keeps the soak.
struct Options {
  long games = 1000;
  std::uint64_t seed = 1;
  bool showAccepted = false;
  long scriptGames = 0;  // write a script of this many games instead of soaking
};

// Returns nothing when the arguments do not split, a value is not a whole number or an option is
// unknown; main then prints the usage and exits with 2. Options not given keep their defaults.
std::optional<Options> ReadOptions(int argc, char** argv) {
  const std::optional<std::vector<vexa::Argument>> arguments = vexa::SplitArguments(argc, argv, {"--show-accepted"});
  if (!arguments) return std::nullopt;
  Options options;
  for (const auto& [arg, text] : *arguments) {
    // The one option without a value, so it is handled before text is parsed as a number.
    if (arg == "--show-accepted") {
      options.showAccepted = true;
      continue;
    }
    const std::optional<long> value = WholeNumber(text);
    if (!value) return std::nullopt;
    if (arg == "--games") {
      options.games = *value;
    } else if (arg == "--seed") {
      options.seed = static_cast<std::uint64_t>(*value);
    } else if (arg == "--script") {
      options.scriptGames = *value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Each game has its own streams, so any one of them plays the same whatever ran before it.
std::seed_seq Seeds(std::uint64_t seed, std::uint64_t game, unsigned stream) {
  // Both 64-bit values go in as a low and a high half, since seed_seq keeps only 32 bits of each
  // element: seed 1, game 3, stream 2 gives {1, 0, 3, 0, 2}. Stream 1 feeds the events and stream
  // 2 the game's draws, so the two generators start from different seeds.
  return std::seed_seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                       static_cast<std::uint32_t>(game), static_cast<std::uint32_t>(game >> 32), stream};
}

std::string GameName(const Options& options, long game) {
  return "vexa-soak --seed " + std::to_string(options.seed) + ", game " + std::to_string(game);
}

// Games played one after another in one window, "New game" between them, as one script.
int WriteScript(const Options& options) {
  // One session and one event source serve all the games, both seeded as game 0. A later game
  // therefore depends on those before it, and the careful or careless player, chosen when the
  // source is built, stays the same for the whole script.
  std::seed_seq drawSeed = Seeds(options.seed, 0, 2);
  std::seed_seq eventSeed = Seeds(options.seed, 0, 1);
  vexa::soak::Session session(drawSeed);
  vexa::soak::EventSource events(eventSeed);
  int status = 0;
  for (long game = 0; game < options.scriptGames; ++game) {
    if (game > 0) session.Apply({vexa::soak::EventKind::NewGame});
    // The empty array asks for no replays of accepted moves. A broken rule ends only this game:
    // the next one goes on in the same session, and the exit status stays 1.
    const vexa::soak::GameResult result = PlayGame(session, events, {}, GameName(options, game));
    if (result.broken) {
      std::cerr << "vexa-soak: broken invariant " << result.broken->invariant << ": " << result.broken->detail << '\n';
      status = 1;
    }
  }
  std::cout << "# " << options.scriptGames << " random games, vexa-soak --seed " << options.seed << " --script "
            << options.scriptGames << '\n';
  session.WriteScript(std::cout);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: vexa-soak [--games N] [--seed S] [--show-accepted]\n"
                 "       vexa-soak --script N [--seed S]   (a vexa-script of N random games on standard output)\n";
    return 2;
  }
  if (options->scriptGames > 0) return WriteScript(*options);

  std::array<long, kAcceptedKinds> accepted{};
  // Which kinds still need a replay printed. Each flag is cleared after its first script, so a
  // kind is shown at most once per run.
  std::array<bool, kAcceptedKinds> wantScript{};
  wantScript.fill(options->showAccepted);
  std::map<std::string, long> broken;
  long events = 0;
  vexa::soak::TurnCounts counts;
  const auto start = std::chrono::steady_clock::now();
  for (long game = 0; game < options->games; ++game) {
    // A fresh session for each game keeps its replay to that game's own events and lets its counts
    // be added up below without counting earlier games twice.
    std::seed_seq drawSeed = Seeds(options->seed, static_cast<std::uint64_t>(game), 2);
    std::seed_seq eventSeed = Seeds(options->seed, static_cast<std::uint64_t>(game), 1);
    vexa::soak::Session session(drawSeed);
    vexa::soak::EventSource source(eventSeed);
    vexa::soak::GameResult result = PlayGame(session, source, wantScript, GameName(*options, game));
    events += result.events;
    counts += result.counts;
    for (int kind = 0; kind < kAcceptedKinds; ++kind) {
      accepted[kind] += result.accepted[kind];
      if (!result.acceptedScripts[kind].empty()) {
        wantScript[kind] = false;
        std::cout << "accepted design behaviour " << Name(static_cast<Accepted>(kind)) << ", replay:\n"
                  << result.acceptedScripts[kind] << "--\n";
      }
    }
    // Counts games per invariant, as PlayGame stops at the first broken rule. The test of
    // result.broken has to come first: operator[] inserts a missing key, and any entry makes the
    // run exit with 1.
    if (result.broken && broken[result.broken->invariant]++ == 0) {
      std::cout << "broken invariant " << result.broken->invariant << ": " << result.broken->detail << ", replay:\n"
                << result.brokenScript << "--\n";
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("vexa-soak --seed %llu: %ld games, %ld events in %.2f s: %.0f games/s\n",
              static_cast<unsigned long long>(options->seed), options->games, events, seconds,
              seconds > 0 ? static_cast<double>(options->games) / seconds : 0.0);
  // Turns with fewer than two or more than four boxes on offer are in the total only, so the three
  // numbers need not add up to it.
  std::cout << "computer turns: " << counts.turns << "; boxes on offer 2, 3, 4: " << counts.offered[2] << ", "
            << counts.offered[3] << ", " << counts.offered[4] << "; chain steps " << counts.chainSteps
            << "; pattern moves " << counts.patternMoves << '\n';
  std::cout << "design behaviours accepted:";
  for (int kind = 0; kind < kAcceptedKinds; ++kind) {
    std::cout << ' ' << Name(static_cast<Accepted>(kind)) << ' ' << accepted[kind];
  }
  std::cout << "\nbroken invariants:";
  if (broken.empty()) std::cout << " none";
  for (const auto& [invariant, games] : broken) std::cout << ' ' << invariant << " (" << games << " games)";
  std::cout << '\n';
  return broken.empty() ? 0 : 1;
}
