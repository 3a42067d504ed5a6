// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "window_rules.h"

#include <algorithm>

namespace vexa::window_soak {

namespace {

// Judges one press by comparing the picture before it with the picture after it, and names the
// first rule found broken. CheckPress handles "New game" on its own, since that may clear the
// board; for other presses it first makes sure nothing was lost, then applies the rule for the
// kind of press, and last hands the new picture to CheckPicture. Nothing is kept between calls, so
// the caller must supply both pictures and a Press whose kind and edge match the first one.
std::string EdgeName(int edge) { return "edge " + std::to_string(edge + 1); }
std::string BoxName(int box) {
  return "box (" + std::to_string(box / 3 + 1) + ", " + std::to_string(box % 3 + 1) + ")";
}

std::string MarkName(const Mark& mark) {
  if (mark.letter == Letter::None) return "no mark";
  return std::string(1, static_cast<char>(mark.letter)) + (mark.ink == Ink::Blue ? " in blue" : " in black");
}

bool Complete(const Picture& picture, int box) {
  const std::array<int, 4> sides = SidesOfBox(box);
  return std::all_of(sides.begin(), sides.end(), [&](int edge) { return picture.drawn[edge]; });
}

// Leaves passEnabled out, so a caller that cares about the button must test it as well.
bool Empty(const Picture& picture) { return picture.DrawnCount() == 0 && picture.MarkCount() == 0; }

}  // namespace

std::string Describe(const Press& press) {
  const std::string at = " at (" + std::to_string(press.x) + ", " + std::to_string(press.y) + ")";
  switch (press.kind) {
    case PressKind::FreeEdge: return "button " + std::to_string(press.button) + " on free " + EdgeName(press.edge) + at;
    case PressKind::DrawnEdge:
      return "button " + std::to_string(press.button) + " on drawn " + EdgeName(press.edge) + at;
    case PressKind::Between: return "button " + std::to_string(press.button) + " on no edge" + at;
    case PressKind::Pass: return "\"Pass\"" + at;
    case PressKind::NewGame: return "\"New game\"" + at;
  }
  // Reached only if kind holds a value outside the enumeration.
  return "?";
}

// Boxes are checked in order and the first fault ends the check. A blue mark in a box lacking a
// bar is thus reported for the bar, not for its colour.
std::optional<Broken> CheckPicture(const Picture& picture) {
  for (int box = 0; box < 9; ++box) {
    const Mark& mark = picture.marks[box];
    const bool complete = Complete(picture, box);
    if (mark.letter != Letter::None && !complete) {
      return Broken{"mark-needs-four-bars", BoxName(box) + " holds " + MarkName(mark) + " without its four bars"};
    }
    if (mark.letter == Letter::None && complete) {
      return Broken{"four-bars-claimed", BoxName(box) + " has its four bars and no mark"};
    }
    if (mark.letter != Letter::None && mark.ink == Ink::Blue) {
      return Broken{"marks-end-black", BoxName(box) + " still holds " + MarkName(mark) + " after the press"};
    }
  }
  // Works both ways: "Pass" disabled with 0 bars breaks the rule, and so does "Pass" enabled with
  // 1.
  if (picture.passEnabled != (picture.DrawnCount() == 0)) {
    return Broken{"pass-on-empty-board", std::string("\"Pass\" is ") + (picture.passEnabled ? "enabled" : "disabled") +
                                             " with " + std::to_string(picture.DrawnCount()) + " bars drawn"};
  }
  return std::nullopt;
}

std::optional<Broken> CheckPress(const Picture& before, const Press& press, const Picture& after) {
  if (press.kind == PressKind::NewGame) {
    if (!Empty(after) || !after.passEnabled) {
      return Broken{"new-game-empty", "\"New game\" left " + std::to_string(after.DrawnCount()) + " bars and " +
                                          std::to_string(after.MarkCount()) + " marks" +
                                          (after.passEnabled ? "" : ", \"Pass\" disabled")};
    }
    // CheckPicture is not needed here: with no bars, no marks and "Pass" enabled, its rules
    // already hold.
    return std::nullopt;
  }
  for (int edge = 0; edge < 24; ++edge) {
    if (before.drawn[edge] && !after.drawn[edge]) {
      return Broken{"bars-stay", EdgeName(edge) + " was drawn and is free now"};
    }
  }
  for (int box = 0; box < 9; ++box) {
    const Mark& was = before.marks[box];
    const Mark& is = after.marks[box];
    // A blue X may become a black X, but not an O, nor may a black mark turn blue. A box that was
    // empty passes here whatever it holds now; CheckPicture decides whether a new mark belongs
    // there.
    const bool kept = was == is || (was.letter == is.letter && was.ink == Ink::Blue && is.ink == Ink::Black);
    if (was.letter != Letter::None && !kept) {
      return Broken{"marks-stay", BoxName(box) + " held " + MarkName(was) + " and holds " + MarkName(is) + " now"};
    }
  }
  switch (press.kind) {
    case PressKind::FreeEdge: {
      if (!after.drawn[press.edge]) return Broken{"press-draws", "the pressed " + EdgeName(press.edge) + " is free"};
      // A box the human's edge completes is the human's, and the computer does not answer.
      Picture claimed = before;
      // Builds the one picture allowed if the press completes a box: the old one plus this bar,
      // with "Pass" off because the board is no longer empty.
      claimed.drawn[press.edge] = true;
      claimed.passEnabled = false;
      bool completes = false;
      for (int box = 0; box < 9; ++box) {
        // One edge can complete two boxes, so the loop does not stop at the first. Edge 19 borders
        // boxes 4 and 5, and both get an X if it was the last side missing from each.
        if (before.marks[box].letter == Letter::None && Complete(claimed, box)) {
          claimed.marks[box] = Mark{Letter::X, Ink::Black};
          completes = true;
        }
      }
      // The whole picture is compared, so an extra bar from the computer fails too. When no box is
      // completed, further bars and marks are allowed, subject to the general rules.
      if (completes && !(after == claimed)) {
        return Broken{"completed-box-is-the-humans",
                      "the pressed " + EdgeName(press.edge) + " completes a box: expected\n" + Describe(claimed)};
      }
      break;
    }
    case PressKind::DrawnEdge:
    case PressKind::Between:
      // Stricter than the check on marks above: here even a blue mark turning black counts as a
      // change.
      if (!(after == before)) return Broken{"nothing-changes", "a press that draws no edge changed the picture"};
      break;
    case PressKind::Pass:
      if (!Empty(before) || after.DrawnCount() != 1 || after.MarkCount() != 0 || after.passEnabled) {
        return Broken{"pass-draws-one-edge", "\"Pass\" on a board with " + std::to_string(before.DrawnCount()) +
                                                 " bars left " + std::to_string(after.DrawnCount()) + " bars" +
                                                 (after.passEnabled ? ", \"Pass\" enabled" : "")};
      }
      break;
    // Already returned above; the case keeps the switch covering every kind.
    case PressKind::NewGame: break;
  }
  // Comes last so that a fault tied to the press is reported under its own rule first.
  return CheckPicture(after);
}

}  // namespace vexa::window_soak
