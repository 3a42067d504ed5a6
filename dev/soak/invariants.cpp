// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "invariants.h"

#include <algorithm>
#include <string_view>

#include "ui/board_geometry.h"

namespace vexa::soak {

namespace {

std::string Where(CellPos cell) { return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.col) + ")"; }

std::string Cells(const std::vector<CellPos>& cells) {
  std::string text;
  for (const CellPos& cell : cells) text += (text.empty() ? "" : " ") + Where(cell);
  return text.empty() ? "none" : text;
}

std::string Quoted(std::string_view mark) { return "\"" + std::string(mark) + "\""; }

std::string_view At(const BoardGrid& grid, CellPos cell) { return CellAt(grid, cell.row, cell.col); }
bool IsFree(const BoardGrid& grid, CellPos edge) { return At(grid, edge) == kFree; }
bool IsClaimed(std::string_view centre) { return centre == kHuman || centre == kComputer; }

std::vector<CellPos> AllEdges() {
  std::vector<CellPos> edges;
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      if (IsEdgeCell(row, col)) edges.push_back({row, col});
    }
  }
  return edges;
}

std::vector<CellPos> AllBoxes() {
  std::vector<CellPos> boxes;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) boxes.push_back(BoxCentre(r, c));
  }
  return boxes;
}

// The one or two boxes that have the edge as a side.
std::vector<CellPos> BoxesBeside(CellPos edge) {
  const bool horizontal = IsOdd(edge.row);
  const CellPos candidates[2] = {horizontal ? CellPos{edge.row - 1, edge.col} : CellPos{edge.row, edge.col - 1},
                                 horizontal ? CellPos{edge.row + 1, edge.col} : CellPos{edge.row, edge.col + 1}};
  std::vector<CellPos> boxes;
  for (const CellPos& box : candidates) {
    if (IsBoxCentre(box.row, box.col)) boxes.push_back(box);
  }
  return boxes;
}

int DrawnSides(const BoardGrid& grid, CellPos box) {
  int drawn = 0;
  for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
    drawn += !IsFree(grid, SideCell(box.row, box.col, side));
  }
  return drawn;
}

bool NineClaimed(const BoardGrid& grid) {
  const std::vector<CellPos> boxes = AllBoxes();
  return std::all_of(boxes.begin(), boxes.end(), [&](CellPos box) { return IsClaimed(At(grid, box)); });
}

BoardGrid EmptyBoard() {
  BoardGrid grid;
  for (int row = 1; row <= 7; ++row) SetRow(grid, row, IsOdd(row) ? ",.,.,.," : ".,.,.,.");
  return grid;
}

void Draw(BoardGrid& grid, CellPos edge) { SetCell(grid, edge.row, edge.col, DrawnMark(edge.row)); }

// Draws, one after another, every edge of the list that completes a box on grid, and returns
// those left over. An edge that would complete a box still does after any other edge is drawn,
// so the order in which they are drawn does not change what is left.
std::vector<CellPos> EdgesCompletingNothing(BoardGrid grid, std::vector<CellPos> edges) {
  for (bool drew = true; drew;) {
    drew = false;
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
      const std::vector<CellPos> boxes = BoxesBeside(*edge);
      if (std::any_of(boxes.begin(), boxes.end(), [&](CellPos box) { return DrawnSides(grid, box) == 3; })) {
        Draw(grid, *edge);
        edges.erase(edge);
        drew = true;
        break;
      }
    }
  }
  return edges;
}

std::optional<Broken> CheckMarks(const BoardGrid& grid) {
  for (int row = 1; row <= 7; ++row) {
    for (int col = 1; col <= 7; ++col) {
      const std::string_view mark = CellAt(grid, row, col);
      bool allowed = false;
      if (IsBoxCentre(row, col)) {
        allowed = mark == kUnowned || IsClaimed(mark);
      } else if (IsEdgeCell(row, col)) {
        allowed = mark == kFree || mark == DrawnMark(row);
      } else {
        allowed = mark == kCorner;
      }
      if (!allowed) return Broken{"cell-mark", "cell " + Where({row, col}) + " holds " + Quoted(mark)};
    }
  }
  return std::nullopt;
}

std::optional<Broken> CheckClaims(const BoardGrid& grid) {
  for (const CellPos& box : AllBoxes()) {
    const std::string_view centre = At(grid, box);
    const int drawn = DrawnSides(grid, box);
    if (IsClaimed(centre) && drawn != 4) {
      return Broken{"claimed-box-sides", "box " + Where(box) + " holds " + Quoted(centre) + " with " +
                                             std::to_string(drawn) + " sides drawn"};
    }
    if (centre == kUnowned && drawn == 4) {
      return Broken{"complete-box-owned", "box " + Where(box) + " has four sides drawn and no owner"};
    }
  }
  return std::nullopt;
}

// Every move draws at least one edge for good: the human's, and a computer turn never frees more
// edges than it draws. So 24 moves fill the board, and a full board has every box claimed, as
// every box with four sides has an owner.
std::optional<Broken> CheckGameEnds(const Observation& o) {
  if (o.movesSinceNewGame <= 24) return std::nullopt;
  return Broken{"game-ends", std::to_string(o.movesSinceNewGame) + " moves since the last new game"};
}

// A press on a free edge: the human's edge and the computer's whole turn.
void CheckMove(const Observation& o, CellPos human, Verdict& verdict) {
  const bool chainStep = ChainStepShown(o);
  const CellPos chainEdge = o.turn.chainEdge;
  auto accept = [&](Accepted what) { verdict.accepted.push_back(what); };
  auto broken = [&](const char* invariant, const std::string& detail) {
    if (!verdict.broken) verdict.broken = Broken{invariant, detail};
  };

  if (IsFree(o.after, human)) {
    broken("press-draws", "the pressed edge " + Where(human) + " is not drawn");
  }
  for (const CellPos& box : AllBoxes()) {
    const std::string_view was = At(o.before, box);
    const std::string_view is = At(o.after, box);
    if (IsClaimed(was) && was != is) {
      broken("box-owner-kept", "box " + Where(box) + " was " + Quoted(was) + " and is now " + Quoted(is));
    }
  }
  for (const CellPos& edge : AllEdges()) {
    if (!IsFree(o.before, edge) && IsFree(o.after, edge)) {
      broken("edge-kept", "edge " + Where(edge) + " was drawn and is now free");
    }
  }

  BoardGrid base = o.before;
  Draw(base, human);
  // A box that the human's edge completes is the human's, and the human moves again: the turn
  // ends at its claim step with nothing else changed.
  BoardGrid claimed = base;
  for (const CellPos& box : BoxesBeside(human)) {
    if (At(base, box) == kUnowned && DrawnSides(base, box) == 4) SetCell(claimed, box.row, box.col, kHuman);
  }
  if (!(claimed == base)) {
    if (!(o.after == claimed)) broken("human-box", "the human's edge " + Where(human) + " completed a box");
    return;
  }
  const std::vector<CellPos> added = AddedEdges(base, o.after);
  const std::vector<CellPos> unordered = EdgesCompletingNothing(base, added);
  if (unordered.size() <= 1) return;

  // The game's own exceptions, each tried only in its exact cells. The chain step freed its edge
  // after drawing it within the turn: with that edge the turn's edges are in order.
  if (chainStep && IsFree(base, chainEdge)) {
    std::vector<CellPos> edges = added;
    edges.push_back(chainEdge);
    if (EdgesCompletingNothing(base, edges).size() <= 1) return accept(Accepted::ChainStepBreaksTurnOrder);
  }
  // Four boxes on offer: the reply analysis drew its second side first, and that side may
  // complete nothing; the others are in order after it. (The chain step cannot follow then: a
  // side left drawn completes a box without owner, which rules the chain step out.)
  const CellPos side = o.turn.replySide;
  if (o.turn.offeredBoxes == 4 && std::find(added.begin(), added.end(), side) != added.end()) {
    BoardGrid from = base;
    Draw(from, side);
    std::vector<CellPos> edges = added;
    edges.erase(std::find(edges.begin(), edges.end(), side));
    if (EdgesCompletingNothing(from, edges).size() <= 1) return accept(Accepted::ReplySideCompletesNothing);
  }
  broken("turn-edges-order", "the turn added " + Cells(added) + "; completing no box: " + Cells(unordered));
}

}  // namespace

bool ChainStepShown(const Observation& o) {
  const TurnCells& t = o.turn;
  if (!t.decisionFlag || t.offeredBoxes < 2 || t.offeredBoxes > 4) return false;
  if (!IsEdgeCell(t.chainEdge.row, t.chainEdge.col) || !IsFree(o.after, t.chainEdge)) return false;
  const std::vector<CellPos> boxes = BoxesBeside(t.chainEdge);
  return boxes.size() == 2 && std::all_of(boxes.begin(), boxes.end(), [&](CellPos box) {
           return At(o.after, box) == kUnowned && DrawnSides(o.after, box) == 3;
         });
}

bool PatternMoveShown(const Observation& o, const GameState& s) {
  if (o.turn.offeredBoxes != 4 || !IsEdgeCell(s.patternRow, s.patternCol)) return false;
  BoardGrid expected = s.savedBoard;
  Draw(expected, {s.patternRow, s.patternCol});
  return o.after == expected;
}

TurnCells TurnCells::Of(const GameState& s) {
  return {s.offeredBoxes, s.decisionFlag == 1, {s.chainMoveRow, s.chainMoveCol}, {s.takenRow, s.takenCol}};
}

const char* Name(Accepted accepted) {
  switch (accepted) {
    case Accepted::ChainStepBreaksTurnOrder: return "chain-step-breaks-turn-order";
    case Accepted::ReplySideCompletesNothing: return "reply-side-completes-nothing";
  }
  return "";
}

std::optional<CellPos> EdgeUnder(double x, double y) {
  for (const EdgeArea& area : kEdgeAreas) {
    if (area.bar.StrictlyContains(x, y)) return area.cell;
  }
  return std::nullopt;
}

std::vector<CellPos> AddedEdges(const BoardGrid& before, const BoardGrid& after) {
  std::vector<CellPos> added;
  for (const CellPos& edge : AllEdges()) {
    if (IsFree(before, edge) && !IsFree(after, edge)) added.push_back(edge);
  }
  return added;
}

Verdict CheckEvent(const Observation& o) {
  Verdict verdict;
  if ((verdict.broken = CheckMarks(o.after))) return verdict;
  if ((verdict.broken = CheckClaims(o.after))) return verdict;

  const bool finished = NineClaimed(o.after);
  const int endBeeps = finished ? 10 : 0;
  auto expect = [&](bool holds, const char* invariant, const std::string& detail) {
    if (!holds && !verdict.broken) verdict.broken = Broken{invariant, detail};
  };
  const std::string beeps = std::to_string(o.beeps) + " beeps";
  switch (o.event.kind) {
    case EventKind::Press: {
      const std::optional<CellPos> edge = EdgeUnder(o.event.x, o.event.y);
      if (!edge) {
        expect(o.after == o.before && o.beeps == 0, "press-miss", "a press on no edge changed something, " + beeps);
      } else if (!IsFree(o.before, *edge)) {
        expect(o.after == o.before && o.beeps == 2, "press-refused",
               "a press on the drawn edge " + Where(*edge) + ": " + beeps +
                   (o.after == o.before ? "" : ", board changed"));
      } else {
        CheckMove(o, *edge, verdict);
        expect(o.beeps == endBeeps, "end-beeps", beeps + " after a move");
      }
      break;
    }
    case EventKind::Pass: {
      if (!o.passBefore) {
        expect(o.after == o.before && o.beeps == 0, "pass", "a click on the disabled \"Pass\" changed something");
        break;
      }
      const std::vector<CellPos> added = AddedEdges(o.before, o.after);
      BoardGrid expected = o.before;
      if (added.size() == 1) Draw(expected, added[0]);
      expect(o.before == EmptyBoard(), "pass", "\"Pass\" was enabled on a board that is not empty");
      expect(added.size() == 1 && o.after == expected && o.beeps == 0, "pass",
             "\"Pass\" added " + Cells(added) + ", " + beeps);
      break;
    }
    case EventKind::Paint:
      expect(o.after == o.before && o.passAfter == o.passBefore, "paint", "a paint changed the game");
      expect(o.beeps == endBeeps, "end-beeps", beeps + " on a paint");
      break;
    case EventKind::NewGame:
      expect(o.after == EmptyBoard() && o.beeps == 0, "new-game",
             "\"New game\" left a board that is not empty, " + beeps);
      break;
  }
  if (!verdict.broken) verdict.broken = CheckGameEnds(o);
  expect(o.passAfter == (o.movesSinceNewGame == 0), "pass-button",
         std::string("\"Pass\" is ") + (o.passAfter ? "enabled" : "disabled") + " after " +
             std::to_string(o.movesSinceNewGame) + " moves");
  return verdict;
}

}  // namespace vexa::soak
