// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// For the window's tests of the end of a game: a fixed random source, the press that ends a game,
// and what the screen shows at each of its ten beeps.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <random>

#include "form1.h"
#include "game/grid.h"
#include "game/random_source.h"

namespace vexa {

class FixedRandom final : public RandomSource {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
  void SeedFromClock() override {}

 private:
  std::mt19937 engine_{7};
};

// Every edge drawn but the top one of box (1, 1), eight boxes claimed: the press on that edge
// closes the ninth box and ends the game. Returns once its ten beeps have sounded.
inline void FinishGame(Form1& form) {
  BoardGrid board;
  int row = 0;
  for (const char* text : {",.,-,-,", "!,!@!#!", ",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,"}) {
    SetRow(board, ++row, text);
  }
  form.Events().MutableState().board = board;
  form.Events().MouseDown(1, 0, 960, 700);
  QTRY_VERIFY_WITH_TIMEOUT(!form.Beeping(), 10000);
}

// The nine marks at each beep of a finished game, 'K' black and 'B' blue: black at the first
// (the blue pass follows it), blue at every later one.
inline QStringList EndOfGameBeeps() {
  QStringList beeps{QStringLiteral("KKKKKKKKK")};
  while (beeps.size() < 10) beeps << QStringLiteral("BBBBBBBBB");
  return beeps;
}

}  // namespace vexa
