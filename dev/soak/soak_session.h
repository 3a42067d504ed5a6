// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "invariants.h"
#include "recorded_draws.h"
#include "recording_window.h"
#include "soak_events.h"
#include "ui/form1_events.h"

namespace vexa::soak {

// How often the computer's turns met the situations its decisions are about.
struct TurnCounts {
  long turns = 0;                  // turns that got past the claim step
  std::array<long, 10> offered{};  // by the number of boxes on offer
  long chainSteps = 0;
  long patternMoves = 0;

  TurnCounts& operator+=(const TurnCounts& other);
};

// The window's game logic in-process, against a recording window and recorded draws, started as
// the window starts (Load, then the first paint). Every event goes through Apply, which checks
// it and keeps it, so that the session so far can be written out as a vexa-script.
class Session {
 public:
  // Draws made up from a seeded generator, which read well in a script.
  explicit Session(std::seed_seq& drawSeed);
  // The draws of another source, such as the game's own clock-seeded generator.
  explicit Session(RandomSource& draws);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Verdict Apply(const Event& event);

  bool PassEnabled() const { return window_.PassEnabled(); }
  bool Finished() const;
  const GameState& State() const { return form_.State(); }
  int EventCount() const { return static_cast<int>(events_.size()); }
  const TurnCounts& Counts() const { return counts_; }

  // The session from its start as a script: the comment lines, then every draw handed out so
  // far, then every event, then "state".
  std::string ReplayScript(const std::vector<std::string>& comments) const;
  // The session as a script in which each event's draws come just before it.
  void WriteScript(std::ostream& out) const;

 private:
  void Start();
  void Count(const Observation& o);

  std::ostream discard_{nullptr};  // tracing stays off, so nothing is written to it
  RecordingWindow window_{discard_};
  RecordedDraws draws_;
  Form1Events form_;
  std::vector<Event> events_;
  std::vector<std::size_t> drawsBefore_;  // draws handed out before each event
  int movesSinceNewGame_ = 0;
  TurnCounts counts_;
};

// Writes draws as "draws" lines of up to ten numbers each, in their shortest decimal form.
void WriteDraws(std::ostream& out, const std::vector<double>& draws, std::size_t from, std::size_t to);

struct GameResult {
  int events = 0;
  TurnCounts counts;
  std::optional<Broken> broken;
  std::string brokenScript;  // replays the game up to the event that broke the rule
  std::array<long, kAcceptedKinds> accepted{};
  std::array<std::string, kAcceptedKinds> acceptedScripts;  // the first, for those asked for
};

// A game of random events lasts until nine boxes are claimed after the last new game, then ends
// or goes on with a few more events; "New game" comes at random moments, at most twice a game.
// A game still running after this many events since its last new game has not ended.
inline constexpr int kMaxEventsPerGame = 5000;

// Plays one game in the session, checking every event; stops at the first broken rule. A
// script is made for each accepted design behaviour whose flag is set in wantScript.
GameResult PlayGame(Session& session, EventSource& events, const std::array<bool, kAcceptedKinds>& wantScript,
                    const std::string& name);

}  // namespace vexa::soak
