// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "corpus_game.h"

#include <random>
#include <span>

#include "game/cells.h"
#include "recorded_draws.h"
#include "recording_window.h"
#include "soak_events.h"
#include "soak_session.h"
#include "ui/board_geometry.h"
#include "ui/form1_events.h"

namespace vexa::corpus {

namespace {

using soak::Event;
using soak::EventKind;
using soak::EventSource;

// A game runs until its nine boxes are claimed; one that is still open after this many events
// is dropped as a candidate.
constexpr int kMaxEvents = 600;

// Box centres stand at even rows and columns, so box r = 2, c = 3 is read at cell (4, 6). One
// centre without an owner is enough to call the game open.
bool Finished(const BoardGrid& board) {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const std::string_view centre = CellAt(board, 2 * r, 2 * c);
      if (centre != kHuman && centre != kComputer) return false;
    }
  }
  return true;
}

// The position at the start of the computer's turn: what the mouse press writes before it.
GameState AfterHumanEdge(GameState s, double x, double y) {
  // s is a copy, so the caller's position stays as it was. ClassifyTurn compares whole states at
  // the end, so moveMade, cellChar and mover must be left here just as the mouse press leaves
  // them.
  s.moveMade = 0;
  for (const EdgeArea& area : kEdgeAreas) {
    if (!area.bar.StrictlyContains(x, y)) continue;
    const std::string_view mark = DrawnMark(area.cell.row);
    // cellChar takes the mark found before drawing, and it is written even when the edge turns out
    // to be drawn already; the board is then left alone.
    s.cellChar = CellAt(s.board, area.cell.row, area.cell.col);
    if (s.cellChar == mark) continue;
    SetCell(s.board, area.cell.row, area.cell.col, mark);
    s.moveMade = 1;
  }
  s.mover = 1;
  return s;
}

}  // namespace

void Game::WriteScript(std::ostream& out) const {
  for (const ScriptEvent& event : events) {
    soak::WriteDraws(out, event.draws, 0, event.draws.size());
    out << event.line << '\n';
    if (event.stateAfter) out << "state\n";
  }
}

Window::Window() {
  std::ostream discard(nullptr);
  RecordingWindow window(discard);
  std::seed_seq none{0};
  soak::RecordedDraws draws(none);
  Form1Events form(window, draws);
  form.Load();
  form.Paint();
  state_ = form.State();
  passEnabled_ = window.PassEnabled();
}

void Window::Keep(const Game& game) {
  state_ = game.end;
  passEnabled_ = game.passEnabledAtEnd;
}

// Each call plays on a form of its own that starts from a copy of state_, so many candidates can
// be tried from one position. Only Keep moves the window on.
std::optional<Game> Window::Play(std::uint64_t seed, bool firstInWindow) const {
  std::ostream discard(nullptr);
  RecordingWindow window(discard);
  window.EnablePass(passEnabled_);
  // seed_seq uses 32 bits of each number, so the seed goes in as two halves. The last number keeps
  // the streams apart: 1 for careful events, 2 for the form's draws, 3 for random events.
  std::seed_seq drawSeed{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), 2U};
  soak::RecordedDraws draws(drawSeed);
  Form1Events form(window, draws);
  form.MutableState() = state_;

  std::mt19937_64 engine(seed);
  std::seed_seq carefulSeed{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), 1U};
  std::seed_seq randomSeed{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), 3U};
  EventSource careful(carefulSeed, true);
  EventSource random(randomSeed, false);
  Game game;
  const int style = static_cast<int>(engine() % 3);
  game.style = style == 0 ? "random" : style == 1 ? "careful" : "mixed";

  bool newGameLeft = true;  // one "New game" in the middle of a game at most
  std::optional<Event> next;
  // This opening event skips the block that picks one, so it does not use up newGameLeft.
  if (!firstInWindow) next = Event{EventKind::NewGame};
  for (int n = 0;; ++n) {
    if (n > kMaxEvents) return std::nullopt;
    if (!next) {
      // engine is asked only once the board is finished. An added or dropped call to it would
      // change the rest of the game for the same seed.
      if (Finished(form.State().board) && engine() % 100 < 60) break;
      EventSource& source = style == 0 ? random : style == 1 ? careful : (engine() % 2 == 0 ? careful : random);
      next = source.Next(form.State().board, window.PassEnabled(), newGameLeft && n > 2);
      if (next->kind == EventKind::NewGame) newGameLeft = false;
    }
    const Event event = *next;
    // Without the reset the same event would be played again in the next round.
    next.reset();
    // The position and the number of draws have to be noted before the event runs; ClassifyTurn
    // replays the turn from them.
    const GameState before = form.State();
    const std::size_t drawsBefore = draws.Handed().size();
    bool changed = false;
    switch (event.kind) {
      case EventKind::Press:
        form.MouseDown(1, 0, event.x, event.y);
        changed = form.State().moveMade != 0;
        break;
      case EventKind::Pass:
        // Read before the click, which can change it. A click on a disabled button runs no handler
        // but still goes into the script.
        changed = window.PassEnabled();
        if (changed) form.Command2_Click();
        break;
      case EventKind::NewGame:
        form.Command1_Click();
        changed = true;
        break;
      case EventKind::Paint: form.Paint(); break;
    }
    window.TakeBeeps();
    // The draws of this event alone: with 7 handed out before it and 9 after it, the last 2.
    const std::span<const double> used(draws.Handed().data() + drawsBefore, draws.Handed().size() - drawsBefore);
    if (event.kind == EventKind::Press && changed) {
      ++game.turns;
      for (const Branch branch : ClassifyTurn(AfterHumanEdge(before, event.x, event.y), used, form.State())) {
        ++game.counts[static_cast<std::size_t>(branch)];
      }
    }
    // used points into draws, which ends with this call, so the values are copied into the event.
    game.events.push_back({soak::ScriptLine(event), {used.begin(), used.end()}, changed || engine() % 8 == 0});
  }
  game.end = form.State();
  game.passEnabledAtEnd = window.PassEnabled();
  return game;
}

}  // namespace vexa::corpus
