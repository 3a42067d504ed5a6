// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "soak_session.h"

#include <sstream>

namespace vexa::soak {

TurnCounts& TurnCounts::operator+=(const TurnCounts& other) {
  turns += other.turns;
  for (std::size_t i = 0; i < offered.size(); ++i) offered[i] += other.offered[i];
  chainSteps += other.chainSteps;
  patternMoves += other.patternMoves;
  return *this;
}

Session::Session(std::seed_seq& drawSeed) : draws_(drawSeed), form_(window_, draws_) { Start(); }

Session::Session(RandomSource& draws) : draws_(draws), form_(window_, draws_) { Start(); }

// Both constructors end here, so a session starts with a loaded and painted form. The beeps taken
// are dropped, which keeps those of the start out of the first event's count.
void Session::Start() {
  form_.Load();
  form_.Paint();
  window_.TakeBeeps();
}

// Box centres have an even row and column, so r = 2, c = 3 looks at (4, 6). One centre without an
// owner is enough to say no.
bool Session::Finished() const {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const std::string_view centre = CellAt(State().board, 2 * r, 2 * c);
      if (centre != kHuman && centre != kComputer) return false;
    }
  }
  return true;
}

// The board and the Pass button have to be read ahead of the switch, as the form changes them
// while it handles the event. The number of draws handed out so far is also stored first, so that
// WriteScript can tell which draws this event used.
Verdict Session::Apply(const Event& event) {
  Observation o;
  o.event = event;
  o.before = State().board;
  o.passBefore = window_.PassEnabled();
  events_.push_back(event);
  drawsBefore_.push_back(draws_.Handed().size());
  switch (event.kind) {
    case EventKind::Press:
      form_.MouseDown(1, 0, event.x, event.y);
      if (State().moveMade != 0) ++movesSinceNewGame_;
      break;
    case EventKind::Pass:
      // A disabled button takes no click.
      if (o.passBefore) {
        form_.Command2_Click();
        ++movesSinceNewGame_;
      }
      break;
    case EventKind::NewGame:
      form_.Command1_Click();
      movesSinceNewGame_ = 0;
      break;
    case EventKind::Paint: form_.Paint(); break;
  }
  o.after = State().board;
  o.passAfter = window_.PassEnabled();
  o.beeps = window_.TakeBeeps();
  o.movesSinceNewGame = movesSinceNewGame_;
  o.turn = TurnCells::Of(State());
  // The counts cover turns that follow a press; a click on "Pass" is left out.
  if (event.kind == EventKind::Press && State().moveMade != 0) Count(o);
  return CheckEvent(o);
}

void Session::Count(const Observation& o) {
  // A box the human's edge completed ends the turn at the claim step.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      if (CellAt(o.before, 2 * r, 2 * c) == kUnowned && CellAt(o.after, 2 * r, 2 * c) == kHuman) return;
    }
  }
  ++counts_.turns;
  if (o.turn.offeredBoxes < 10) ++counts_.offered[o.turn.offeredBoxes];
  counts_.chainSteps += ChainStepShown(o);
  counts_.patternMoves += PatternMoveShown(o, State());
}

// Writes draws[from] up to but not including draws[to], ten to a line: 23 draws give lines of 10,
// 10 and 3. An empty range writes nothing.
void WriteDraws(std::ostream& out, const std::vector<double>& draws, std::size_t from, std::size_t to) {
  for (std::size_t at = from; at < to; at += 10) {
    out << "draws";
    for (std::size_t i = at; i < to && i < at + 10; ++i) out << ' ' << FormatNumber(draws[i]);
    out << '\n';
  }
}

// Queues the session's draws ahead of its first event, which works because they are used in the
// order they were handed out.
std::string Session::ReplayScript(const std::vector<std::string>& comments) const {
  std::ostringstream out;
  for (const std::string& comment : comments) out << "# " << comment << '\n';
  WriteDraws(out, draws_.Handed(), 0, draws_.Handed().size());
  for (const Event& event : events_) out << ScriptLine(event) << '\n';
  out << "state\n";
  return out.str();
}

void Session::WriteScript(std::ostream& out) const {
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // An event's draws end where the next event's begin, and the last event takes the rest. With
    // drawsBefore_ at 0, 0, 4 and 6 draws in all, event 0 gets none, event 1 draws 0 to 3 and
    // event 2 draws 4 and 5.
    const std::size_t next = i + 1 < events_.size() ? drawsBefore_[i + 1] : draws_.Handed().size();
    WriteDraws(out, draws_.Handed(), drawsBefore_[i], next);
    out << ScriptLine(events_[i]) << '\n';
  }
}

GameResult PlayGame(Session& session, EventSource& events, const std::array<bool, kAcceptedKinds>& wantScript,
                    const std::string& name) {
  GameResult result;
  // Each new game restarts the count of events below, so without this limit the bound on
  // unfinished games might not end the loop.
  int newGamesLeft = 2;
  int sinceNewGame = 0;
  for (;;) {
    // A finished board ends the game only half the time, so that events on a full board come up
    // too.
    if (session.Finished() && events.Chance(50)) break;
    const Event event = events.Next(session.State().board, session.PassEnabled(), newGamesLeft > 0);
    if (event.kind == EventKind::NewGame) {
      --newGamesLeft;
      sinceNewGame = 0;
    }
    const Verdict verdict = session.Apply(event);
    ++result.events;
    ++sinceNewGame;
    std::optional<Broken> broken = verdict.broken;
    // The checker's own finding goes first. A "New game" event itself counts as 1, and a finished
    // board is exempt, as it may stay for further events.
    if (!broken && sinceNewGame > kMaxEventsPerGame && !session.Finished()) {
      broken = Broken{"game-ends", "not over after " + std::to_string(kMaxEventsPerGame) + " events"};
    }
    const std::string where = name + ", event " + std::to_string(session.EventCount()) + ": " + ScriptLine(event);
    for (const Accepted accepted : verdict.accepted) {
      const auto kind = static_cast<std::size_t>(accepted);
      if (result.accepted[kind]++ == 0 && wantScript[kind]) {
        result.acceptedScripts[kind] = session.ReplayScript({std::string("accepted: ") + Name(accepted), where});
      }
    }
    if (broken) {
      result.counts = session.Counts();
      // Built before the move below, which takes the strings out of broken.
      result.brokenScript = session.ReplayScript({"broken: " + broken->invariant + ": " + broken->detail, where});
      result.broken = std::move(broken);
      break;
    }
  }
  result.counts = session.Counts();
  return result;
}

}  // namespace vexa::soak
