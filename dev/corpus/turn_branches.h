// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace vexa::corpus {

// The branches of the computer's turn that the corpus has to reach, and a few it may reach.
enum class Branch {
  ClaimEndsTurn,
  Offered0,
  Offered1,
  Offered2,
  Offered3,
  Offered4,
  Offered5,
  Offered6,
  Offered7,
  Offered8,
  Offered9,
  TwoProbeHit,
  TwoProbeMiss,
  ThreeFirstProbeHit,
  ThreeSecondProbeHit,
  ThreeNoHit,
  Corridor1,
  Corridor2,
  Corridor3,
  Corridor4,
  Corridor5,
  Corridor6,
  Corridor7,
  Corridor8,
  Sacrifice1,
  Sacrifice2,
  Sacrifice3,
  Sacrifice4,
  Sacrifice5,
  Sacrifice6,
  Sacrifice7,
  Sacrifice8,
  Sacrifice9,
  Sacrifice10,
  Sacrifice11,
  Sacrifice12,
  Sacrifice13,
  Sacrifice14,
  Sacrifice15,
  Sacrifice16,
  FourHitAfterOneSide,
  FourHitAfterTwoSides,
  FourNoHit,
  TakesLastBoxes,
  GateFindsNoSafeEdge,
  SearchKeptInPass1,
  SearchKeptInPass2,
  SearchKeptInPass3,
  SearchKeptInPass4,
  SearchKeepsNothing,
  PatternMove,
  ChainStep,
  TwoBoxAlternativeEdge,
  TwoBoxSplitCell,
  TwoBoxOtherCell,
  TwoBoxKeptEdge,
  GiveAwayEdge,
  RandomSafeEdge,
  Count
};

inline constexpr int kBranches = static_cast<int>(Branch::Count);

std::string Name(Branch branch);
// False for the branches that need not be reached: nine boxes on offer, a search that keeps no
// trial (it needs a safe edge to come back after the safe phase) and the two-box rule's
// fallbacks; games reach them rarely or never, and the unit tests of those stages cover them.
bool Required(Branch branch);

using BranchCounts = std::array<long, kBranches>;

// Plays the computer's turn on a copy of the position, stage by stage as the game runs it, with
// the draws it used, and names the branches it took. The human's edge is already on the board of
// beforeTurn and mover is 1. The reply analysis is followed step by step and checked against
// the game's own; the give-away search names the pass it kept; the whole result, after the
// picture is drawn, must equal `after`. Throws std::runtime_error when anything differs.
std::vector<Branch> ClassifyTurn(const GameState& beforeTurn, std::span<const double> draws, const GameState& after);

}  // namespace vexa::corpus
