// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "state_dump_check.h"

#include <cstddef>
#include <iterator>

namespace vexa::fuzz {

namespace {

// The forms a value can be printed in; each picks one check in HasForm, so a new kind needs a case
// there as well as entries in the table.
enum class Kind { Board, Grid, Sizes, Boolean, Number, Text };

// One expected line of the dump. CheckStateDump walks the table in step with the text, so the
// order of the entries is part of what is checked.
struct Entry {
  const char* name;
  Kind kind;
};

// The game state's variables in the order of the dump, board first and swapValue last.
constexpr Entry kEntries[] = {
    {"board", Kind::Board},
    {"trialBoard", Kind::Grid},
    {"patternBoard", Kind::Grid},
    {"regionBoard", Kind::Grid},
    {"savedBoard", Kind::Grid},
    {"regionSizes", Kind::Sizes},
    {"bestRegionSizes", Kind::Sizes},
    {"found", Kind::Boolean},
    {"mover", Kind::Number},
    {"moveMade", Kind::Number},
    {"unownedBoxFound", Kind::Boolean},
    {"allowSacrifice", Kind::Number},
    {"decisionFlag", Kind::Number},
    {"safeMovesGone", Kind::Number},
    {"probeResult", Kind::Number},
    {"captureCount", Kind::Number},
    {"offeredBoxes", Kind::Number},
    {"bestCapture", Kind::Number},
    {"computerBoxes", Kind::Number},
    {"claimedBoxes", Kind::Number},
    {"regionLabel", Kind::Number},
    {"bestRegionCount", Kind::Number},
    {"k", Kind::Number},
    {"tally", Kind::Number},
    {"gridRow", Kind::Number},
    {"gridCol", Kind::Number},
    {"lineNo", Kind::Number},
    {"segNo", Kind::Number},
    {"edgeNo", Kind::Number},
    {"bestRow", Kind::Number},
    {"bestCol", Kind::Number},
    {"firstTakenRow", Kind::Number},
    {"firstTakenCol", Kind::Number},
    {"lastTakenRow", Kind::Number},
    {"lastTakenCol", Kind::Number},
    {"splitRow", Kind::Number},
    {"splitCol", Kind::Number},
    {"patternRow", Kind::Number},
    {"patternCol", Kind::Number},
    {"altMoveRow", Kind::Number},
    {"altMoveCol", Kind::Number},
    {"freeSideRow", Kind::Number},
    {"freeSideCol", Kind::Number},
    {"chainMoveRow", Kind::Number},
    {"chainMoveCol", Kind::Number},
    {"takenRow", Kind::Number},
    {"takenCol", Kind::Number},
    {"keptRow", Kind::Number},
    {"keptCol", Kind::Number},
    {"cellChar", Kind::Text},
    {"centreChar", Kind::Text},
    {"sideLeft", Kind::Text},
    {"sideRight", Kind::Text},
    {"sideTop", Kind::Text},
    {"sideBottom", Kind::Text},
    {"ownerMark", Kind::Text},
    {"labelBoxes", Kind::Number},
    {"sortPos", Kind::Number},
    {"swapValue", Kind::Number},
};

// Empty text is refused here, which lets IsWholeNumber look at the first character after this test
// without checking the length again.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A minus sign is optional and leading zeros are refused: "0", "-12" and "-0" pass, "007" and a
// lone "-" do not.
bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return IsDigits(text) && (text.size() == 1 || text.front() != '0');
}

// Seven rows joined by "/", each of seven cells; a scratch grid's rows are empty until something
// writes them, while board is filled from the start.
bool IsGrid(std::string_view text, bool filled) {
  for (int row = 1; row <= 7; ++row) {
    // The last row has no "/" after it, so it takes all the text that is left; an eighth row would
    // then leave a "/" among its cells and be refused below.
    const std::size_t end = row < 7 ? text.find('/') : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view cells = text.substr(0, end);
    // With filled false a row may be empty but not partly written, so "//////" passes as seven
    // empty rows while a row of three cells fails.
    if ((filled || !cells.empty()) && cells.size() != 7) return false;
    if (cells.find_first_of("/\" ") != std::string_view::npos) return false;
    text.remove_prefix(row < 7 ? end + 1 : end);
  }
  return text.empty();
}

// Ten numbers parted by single spaces. A doubled space gives an empty number, and an eleventh
// number leaves a space inside the tenth; IsWholeNumber refuses both.
bool IsSizes(std::string_view text) {
  for (int slot = 1; slot <= 10; ++slot) {
    const std::size_t end = slot < 10 ? text.find(' ') : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view number = text.substr(0, end);
    // IsWholeNumber comes first because front() needs text that is not empty. The sign test also
    // catches "-0", and three digits is the longest size accepted.
    if (!IsWholeNumber(number) || number.front() == '-' || number.size() > 3) return false;
    text.remove_prefix(slot < 10 ? end + 1 : end);
  }
  return text.empty();
}

bool IsText(std::string_view text) {
  // The length test keeps a single quote mark from counting as both the opening and the closing
  // one; an empty text, two quote marks, passes.
  return text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
         text.substr(1, text.size() - 2).find('"') == std::string_view::npos;
}

bool HasForm(Kind kind, std::string_view value) {
  switch (kind) {
    case Kind::Board: return IsGrid(value, true);
    case Kind::Grid: return IsGrid(value, false);
    case Kind::Sizes: return IsSizes(value);
    case Kind::Boolean: return value == "True" || value == "False";
    case Kind::Number: return IsWholeNumber(value);
    case Kind::Text: return IsText(value);
  }
  // Reached only if kind holds none of the listed values.
  return false;
}

}  // namespace

// Consumes the dump line by line against the table and returns the first problem found. The views
// point into the caller's text, so messages copy what they quote.
std::optional<std::string> CheckStateDump(std::string_view dump) {
  for (const Entry& entry : kEntries) {
    const std::size_t end = dump.find('\n');
    if (end == std::string_view::npos) return std::string("the dump stops before ") + entry.name;
    const std::string_view line = dump.substr(0, end);
    dump.remove_prefix(end + 1);
    // Only the first space separates name from value, so sizes and quoted texts keep their own
    // spaces. Without a space the name is the whole line.
    const std::string_view name = line.substr(0, line.find(' '));
    if (name != entry.name) return "expected " + std::string(entry.name) + ", found: " + std::string(line);
    // The size comparison must come first: on a line without a space, substr would start past the
    // end and throw.
    if (name.size() == line.size() || !HasForm(entry.kind, line.substr(name.size() + 1))) {
      return "malformed line: " + std::string(line);
    }
  }
  // Comparing the whole remainder refuses a missing end line, an unfinished one and anything after
  // it; the message quotes at most 80 characters.
  if (dump != "end\n") return "the dump does not end with the line end: " + std::string(dump.substr(0, 80));
  return std::nullopt;
}

}  // namespace vexa::fuzz
