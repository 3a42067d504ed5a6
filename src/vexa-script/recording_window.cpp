// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "recording_window.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace vexa {

// Turns each window operation into a line of text on the trace stream and puts the outcomes a
// script can ask about into plain members. With tracing off no line is written, but beeps, the
// state of "Pass" and the end of the program are still recorded, so a command's answer does not
// depend on tracing.
std::string FormatNumber(double value) {
  // The longest fixed form of a double, a tiny negative one with its leading zeros, takes under
  // 330 characters, so to_chars cannot run out of room and its error code needs no check.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string FormatColour(Colour colour) {
  // Seven characters and the terminating null.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return buffer;
}

void RecordingWindow::Trace(const std::string& line) {
  if (tracing_) trace_ << line << '\n';
}

void RecordingWindow::Clear() { Trace("clear"); }

void RecordingWindow::Point(double x, double y) {
  if (tracing_) Trace("point " + FormatNumber(x) + " " + FormatNumber(y));
}

void RecordingWindow::Box(double x1, double y1, double x2, double y2, Colour colour) {
  if (!tracing_) return;  // spares the formatting on untraced games
  Trace("box " + FormatNumber(x1) + " " + FormatNumber(y1) + " " + FormatNumber(x2) + " " + FormatNumber(y2) + " " +
        FormatColour(colour));
}

void RecordingWindow::FontSize(double points) {
  if (tracing_) Trace("fontsize " + FormatNumber(points));
}

void RecordingWindow::ForeColor(Colour colour) {
  if (tracing_) Trace("forecolor " + FormatColour(colour));
}

void RecordingWindow::Text(std::string_view text) {
  if (tracing_) Trace("text \"" + std::string(text) + "\"");
}

void RecordingWindow::NewLine() { Trace("newline"); }

void RecordingWindow::Beep() {
  ++beeps_;
  Trace("beep");
}

void RecordingWindow::EnablePass(bool enabled) {
  passEnabled_ = enabled;
  Trace(enabled ? "passbutton on" : "passbutton off");
}

void RecordingWindow::Quit() {
  quit_ = true;
  Trace("quit");
}

}  // namespace vexa
