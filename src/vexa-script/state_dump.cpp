// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "state_dump.h"

#include <string>

namespace vexa {

namespace {

// Prints the game state as text, one named variable a line. DumpState passes each variable it
// lists to Dumper with its name, and the overload chosen by the variable's type decides how the
// value looks. The order of the list is the order of the output.
class Dumper {
 public:
  explicit Dumper(std::ostream& out) : out_(out) {}

  void operator()(const char* name, const BoardGrid& grid) { out_ << name << ' ' << JoinedRows(grid) << '\n'; }
  void operator()(const char* name, const RegionSizes& sizes) {
    out_ << name;
    // Slots are numbered from 1. The cast has the count printed as a number even where it is held
    // in a byte, which a stream would write as a character.
    for (int slot = 1; slot <= 10; ++slot) out_ << ' ' << static_cast<int>(sizes(slot));
    out_ << '\n';
  }
  // Without an overload of its own a bool would be promoted to int and print as 1 or 0.
  void operator()(const char* name, bool value) { out_ << name << ' ' << (value ? "True" : "False") << '\n'; }
  void operator()(const char* name, int value) { out_ << name << ' ' << value << '\n'; }
  // The cast selects the int overload. Passing value on as it is would choose this overload again
  // and recurse without end.
  void operator()(const char* name, std::uint8_t value) { (*this)(name, static_cast<int>(value)); }
  void operator()(const char* name, std::int16_t value) { (*this)(name, static_cast<int>(value)); }
  void operator()(const char* name, std::string_view text) { out_ << name << " \"" << text << "\"\n"; }

 private:
  std::ostream& out_;
};

}  // namespace

void DumpState(const GameState& s, std::ostream& out) {
  Dumper dump(out);
// The member's own spelling becomes the printed name, so renaming a member of GameState also
// changes the output that readers of the dump see.
#define VEXA_DUMP(name) dump(#name, s.name)
  // A variable added to GameState appears in the dump once it has a line here.
  VEXA_DUMP(board);
  VEXA_DUMP(trialBoard);
  VEXA_DUMP(patternBoard);
  VEXA_DUMP(regionBoard);
  VEXA_DUMP(savedBoard);
  VEXA_DUMP(regionSizes);
  VEXA_DUMP(bestRegionSizes);
  VEXA_DUMP(found);
  VEXA_DUMP(mover);
  VEXA_DUMP(moveMade);
  VEXA_DUMP(unownedBoxFound);
  VEXA_DUMP(allowSacrifice);
  VEXA_DUMP(decisionFlag);
  VEXA_DUMP(safeMovesGone);
  VEXA_DUMP(probeResult);
  VEXA_DUMP(captureCount);
  VEXA_DUMP(offeredBoxes);
  VEXA_DUMP(bestCapture);
  VEXA_DUMP(computerBoxes);
  VEXA_DUMP(claimedBoxes);
  VEXA_DUMP(regionLabel);
  VEXA_DUMP(bestRegionCount);
  VEXA_DUMP(k);
  VEXA_DUMP(tally);
  VEXA_DUMP(gridRow);
  VEXA_DUMP(gridCol);
  VEXA_DUMP(lineNo);
  VEXA_DUMP(segNo);
  VEXA_DUMP(edgeNo);
  VEXA_DUMP(bestRow);
  VEXA_DUMP(bestCol);
  VEXA_DUMP(firstTakenRow);
  VEXA_DUMP(firstTakenCol);
  VEXA_DUMP(lastTakenRow);
  VEXA_DUMP(lastTakenCol);
  VEXA_DUMP(splitRow);
  VEXA_DUMP(splitCol);
  VEXA_DUMP(patternRow);
  VEXA_DUMP(patternCol);
  VEXA_DUMP(altMoveRow);
  VEXA_DUMP(altMoveCol);
  VEXA_DUMP(freeSideRow);
  VEXA_DUMP(freeSideCol);
  VEXA_DUMP(chainMoveRow);
  VEXA_DUMP(chainMoveCol);
  VEXA_DUMP(takenRow);
  VEXA_DUMP(takenCol);
  VEXA_DUMP(keptRow);
  VEXA_DUMP(keptCol);
  VEXA_DUMP(cellChar);
  VEXA_DUMP(centreChar);
  VEXA_DUMP(sideLeft);
  VEXA_DUMP(sideRight);
  VEXA_DUMP(sideTop);
  VEXA_DUMP(sideBottom);
  VEXA_DUMP(ownerMark);
  VEXA_DUMP(labelBoxes);
  VEXA_DUMP(sortPos);
  VEXA_DUMP(swapValue);
#undef VEXA_DUMP
  // Tells a reader of the stream that the dump is complete without counting lines.
  out << "end\n";
}

}  // namespace vexa
