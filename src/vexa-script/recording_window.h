// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "ui/window_ops.h"

namespace vexa {

// A window that performs nothing and records: it counts beeps, keeps the state of "Pass" and
// whether the program was ended, and, while tracing, prints each operation as one line.
class RecordingWindow final : public WindowOps {
 public:
  explicit RecordingWindow(std::ostream& trace) : trace_(trace) {}

  void Clear() override;
  void Point(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, Colour colour) override;
  void FontSize(double points) override;
  void ForeColor(Colour colour) override;
  void Text(std::string_view text) override;
  void NewLine() override;
  void Beep() override;
  void EnablePass(bool enabled) override;
  void Quit() override;

  void SetTracing(bool on) { tracing_ = on; }
  int TakeBeeps() { return std::exchange(beeps_, 0); }
  bool PassEnabled() const { return passEnabled_; }
  bool QuitRequested() const { return quit_; }

 private:
  void Trace(const std::string& line);

  std::ostream& trace_;
  bool tracing_ = false;
  int beeps_ = 0;
  bool passEnabled_ = true;  // "Pass" is enabled when the window opens
  bool quit_ = false;
};

// A number in its shortest decimal form, without exponent: 700, 15.75, 960.5.
std::string FormatNumber(double value);
// A colour as #RRGGBB in upper-case hexadecimal.
std::string FormatColour(Colour colour);

}  // namespace vexa
