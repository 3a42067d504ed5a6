// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "turn_branches.h"

#include <ostream>
#include <stdexcept>

#include "analysis/border_probe.h"
#include "analysis/simulate_captures.h"
#include "game/cells.h"
#include "game/claim.h"
#include "patterns/corridor_patterns.h"
#include "patterns/sacrifice_patterns.h"
#include "patterns/take_boxes.h"
#include "recording_window.h"
#include "turn/computer_turn.h"
#include "turn/decision_moves.h"
#include "turn/edge_writes.h"
#include "turn/give_away_search.h"
#include "turn/random_safe_edge.h"
#include "turn/reply_analysis.h"
#include "ui/draw_board.h"

namespace vexa::corpus {

namespace {

// The names stand in the order of the enumerators, because Name uses the branch's value as the
// index. A new branch needs its name at the same place: one inserted out of step shifts the names
// after it, and one left out leaves a null pointer at the end.
constexpr std::array<const char*, kBranches> kNames = {
    "claim-ends-turn",
    "offered-0",
    "offered-1",
    "offered-2",
    "offered-3",
    "offered-4",
    "offered-5",
    "offered-6",
    "offered-7",
    "offered-8",
    "offered-9",
    "two-probe-hit",
    "two-probe-miss",
    "three-first-probe-hit",
    "three-second-probe-hit",
    "three-no-hit",
    "corridor-1",
    "corridor-2",
    "corridor-3",
    "corridor-4",
    "corridor-5",
    "corridor-6",
    "corridor-7",
    "corridor-8",
    "sacrifice-1",
    "sacrifice-2",
    "sacrifice-3",
    "sacrifice-4",
    "sacrifice-5",
    "sacrifice-6",
    "sacrifice-7",
    "sacrifice-8",
    "sacrifice-9",
    "sacrifice-10",
    "sacrifice-11",
    "sacrifice-12",
    "sacrifice-13",
    "sacrifice-14",
    "sacrifice-15",
    "sacrifice-16",
    "four-hit-after-one-side",
    "four-hit-after-two-sides",
    "four-no-hit",
    "takes-last-boxes",
    "gate-finds-no-safe-edge",
    "search-kept-in-pass-1",
    "search-kept-in-pass-2",
    "search-kept-in-pass-3",
    "search-kept-in-pass-4",
    "search-keeps-nothing",
    "pattern-move",
    "chain-step",
    "two-box-alternative-edge",
    "two-box-split-cell",
    "two-box-other-cell",
    "two-box-kept-edge",
    "give-away-edge",
    "random-safe-edge",
};

// Relies on numbered branches being neighbours in the enum: Nth(Branch::Corridor1, 2) is
// Corridor3. It checks no range, so callers must.
Branch Nth(Branch first, int n) { return static_cast<Branch>(static_cast<int>(first) + n); }

// The draws one turn used, handed out again; running out means the turn did not go as recorded.
class ReplayDraws final : public RandomSource {
 public:
  // Only a view is kept, so the caller's draws must outlive this object.
  explicit ReplayDraws(std::span<const double> draws) : draws_(draws) {}
  double Next() override {
    if (next_ >= draws_.size()) throw std::runtime_error("the random safe edge wants more draws than it used");
    return draws_[next_++];
  }
  // The replay must repeat the recorded draws, so a request for a new seed changes nothing.
  void SeedFromClock() override {}
  bool AllUsed() const { return next_ == draws_.size(); }

 private:
  std::span<const double> draws_;
  std::size_t next_ = 0;
};

bool ProbeHits(GameState& s) {
  // Cleared first, so that a hit left from an earlier probe is not taken for a new one. The result
  // stays in s and is part of the later comparison with the game.
  s.probeResult = 0;
  ProbeBorderEdges(s);
  return s.probeResult == 1;
}

// The reply analysis step by step, naming the case it meets. It is a second reading of
// ReplyAnalysis on purpose, not a call into it: ClassifyTurn runs both and requires the same
// state, so a slip in the game's order of steps, a reset it forgets or a case it sends the wrong
// way fails the corpus. Calling the game's own code here would check that code against itself,
// and the branch names would have to be guessed from the state it leaves. Keep the two in step
// when the turn changes on purpose.
void FollowReplyAnalysis(GameState& s, bool& sacrificePending, std::vector<Branch>& taken) {
  // The order of these writes matters even where no branch depends on it, since the whole state is
  // compared with the game's afterwards.
  sacrificePending = false;
  CopyGrid(s, s.board, s.trialBoard);
  CopyGrid(s, s.board, s.regionBoard);
  s.edgeNo = 0;
  s.captureCount = 0;
  SimulateCaptures(s);
  s.chainMoveRow = 0;
  s.chainMoveCol = 0;
  s.takenRow = 0;
  s.takenCol = 0;
  s.probeResult = 0;
  s.offeredBoxes = static_cast<std::uint8_t>(s.captureCount);
  s.allowSacrifice = -1;
  // A count outside 0 to 9 has no branch of its own and is not named.
  if (s.captureCount >= 0 && s.captureCount <= 9) taken.push_back(Nth(Branch::Offered0, s.captureCount));
  if (s.captureCount == 2) {
    const bool hit = ProbeHits(s);
    taken.push_back(hit ? Branch::TwoProbeHit : Branch::TwoProbeMiss);
    if (!hit) s.allowSacrifice = 0;
  } else if (s.captureCount == 3) {
    // A hit here ends the analysis before any side is tried. Otherwise the trial board is set back
    // to the board and the probe is repeated with one box taken.
    if (ProbeHits(s)) {
      taken.push_back(Branch::ThreeFirstProbeHit);
      return;
    }
    CopyGrid(s, s.board, s.trialBoard);
    TakeOneBox(s);
    const bool hit = ProbeHits(s);
    // The side tried is kept only when the probe misses; after a hit it is taken back.
    if (hit) TakeBackEdge(s, s.takenRow, s.takenCol);
    taken.push_back(hit ? Branch::ThreeSecondProbeHit : Branch::ThreeNoHit);
  } else if (s.captureCount == 4) {
    // A found that is still true after the matcher counts as a match, so it has to be set before
    // each of the two matchers. The corridors go first, and the sacrifices are tried only when
    // none fits.
    s.found = true;
    MatchCorridorPatterns(s);
    if (s.found) {
      // Without this check k = 9 would be named Sacrifice1, the enumerator after Corridor8.
      if (s.k < 1 || s.k > 8) throw std::runtime_error("a corridor match without its template number");
      taken.push_back(Nth(Branch::Corridor1, s.k - 1));
      return;
    }
    s.found = true;
    MatchSacrificePatterns(s);
    if (s.found) {
      if (s.k < 1 || s.k > 16) throw std::runtime_error("a sacrifice match without its template number");
      taken.push_back(Nth(Branch::Sacrifice1, s.k - 1));
      CopyGrid(s, s.board, s.savedBoard);
      s.allowSacrifice = 0;
      sacrificePending = true;
      return;
    }
    CopyGrid(s, s.board, s.trialBoard);
    TakeOneBox(s);
    if (ProbeHits(s)) {
      TakeBackEdge(s, s.takenRow, s.takenCol);
      taken.push_back(Branch::FourHitAfterOneSide);
      return;
    }
    // The second TakeOneBox uses takenRow and takenCol again, so the first side moves to keptRow
    // and keptCol. Otherwise it could not be taken back after a hit.
    s.keptRow = s.takenRow;
    s.keptCol = static_cast<std::uint8_t>(s.takenCol);
    s.takenRow = 0;
    s.takenCol = 0;
    TakeOneBox(s);
    const bool hit = ProbeHits(s);
    if (hit) {
      TakeBackEdge(s, s.takenRow, s.takenCol);
      TakeBackEdge(s, s.keptRow, s.keptCol);
    }
    taken.push_back(hit ? Branch::FourHitAfterTwoSides : Branch::FourNoHit);
  }
}

// The one cell in which two boards differ, or (0, 0).
CellPos ChangedCell(const BoardGrid& before, const BoardGrid& after) {
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      if (CellAt(before, row, col) != CellAt(after, row, col)) return {row, col};
    }
  }
  // No board cell has row or column 0, so this cannot be mistaken for a change.
  return {0, 0};
}

// The candidate cells come from the state before the decision, the flag from the state after it.
// With decisionFlag 1, an edge played at alt is the alternative edge, one at split is the other
// cell, and one anywhere else is the kept edge. Without the flag, split and alt change places.
Branch TwoBoxBranch(const GameState& before, const GameState& after) {
  const CellPos played = ChangedCell(before.board, after.board);
  const CellPos split{before.splitRow, before.splitCol};
  const CellPos alt{before.altMoveRow, before.altMoveCol};
  const bool altNamed = after.decisionFlag == 1;
  if (played == (altNamed ? alt : split)) return altNamed ? Branch::TwoBoxAlternativeEdge : Branch::TwoBoxSplitCell;
  if (played == (altNamed ? split : alt)) return Branch::TwoBoxOtherCell;
  return Branch::TwoBoxKeptEdge;
}

void Check(bool same, const char* stage) {
  if (!same) throw std::runtime_error(std::string("the turn followed step by step differs after ") + stage);
}

}  // namespace

std::string Name(Branch branch) { return kNames[static_cast<std::size_t>(branch)]; }

bool Required(Branch branch) {
  // A new enumerator is required unless it is listed here.
  switch (branch) {
    case Branch::Offered9:
    case Branch::SearchKeepsNothing:
    case Branch::TwoBoxOtherCell:
    case Branch::TwoBoxKeptEdge: return false;
    default: return true;
  }
}

std::vector<Branch> ClassifyTurn(const GameState& beforeTurn, std::span<const double> draws, const GameState& after) {
  std::vector<Branch> taken;
  GameState s = beforeTurn;
  std::ostream discard(nullptr);
  RecordingWindow window(discard);
  ReplayDraws random(draws);
  // The stages run in a lambda so that a return ends only the turn; the checks below it still run
  // for a turn that stops early.
  [&] {
    ClaimCompletedBoxes(s);
    if (s.mover == 1 && s.found) {
      taken.push_back(Branch::ClaimEndsTurn);
      return;
    }
    bool sacrificePending = false;
    // Both copies must be taken before either analysis runs, so that the two start from the same
    // state.
    GameState game = s;
    bool gamePending = false;
    ReplyAnalysis(game, gamePending);
    FollowReplyAnalysis(s, sacrificePending, taken);
    Check(s == game && sacrificePending == gamePending, "the reply analysis");

    if (TakeTheBoxes(s)) {
      taken.push_back(Branch::TakesLastBoxes);
      return;
    }
    // The gate's branch is named only in the turn in which safeMovesGone goes from 0 to 1. In
    // later turns it is already 1 and only the search is named.
    const int safeBefore = s.safeMovesGone;
    SafeEdgeGate(s);
    if (safeBefore == 0 && s.safeMovesGone == 1) taken.push_back(Branch::GateFindsNoSafeEdge);
    if (s.safeMovesGone == 1) {
      const int pass = GiveAwaySearch(s);
      // The pass is counted from 1 and 0 means that nothing was kept: pass 3 gives
      // SearchKeptInPass3.
      taken.push_back(pass == 0 ? Branch::SearchKeepsNothing : Nth(Branch::SearchKeptInPass1, pass - 1));
    }

    // R refers into s, so patternMove has to be worked out before DecisionMoves changes the state.
    // TwoBoxBranch needs the copy for the same reason.
    const RegionSizes& R = s.bestRegionSizes;
    const bool patternMove = sacrificePending && (R(2) == 5 || R(1) == 5);
    const GameState beforeDecision = s;
    if (DecisionMoves(s, sacrificePending)) {
      taken.push_back(patternMove ? Branch::PatternMove : Branch::ChainStep);
      return;
    }
    if (s.bestRow != 0 && s.bestCol != 0) {
      taken.push_back(s.bestCapture == 2 ? TwoBoxBranch(beforeDecision, s) : Branch::GiveAwayEdge);
    }
    if (s.safeMovesGone == 0) {
      PlayRandomSafeEdge(s, random);
      taken.push_back(Branch::RandomSafeEdge);
    }
  }();
  // Catches a turn that used fewer draws than the game did. A turn that ends before the random
  // edge passes only when the game used none.
  Check(random.AllUsed(), "the random safe edge");
  DrawBoard(s, window);
  // Equality covers the whole state, not just the board, so a wrong helper field is enough to
  // throw and end the corpus run.
  Check(s == after, "the whole turn");
  return taken;
}

}  // namespace vexa::corpus
