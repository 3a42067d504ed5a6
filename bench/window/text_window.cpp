// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The yardstick for vexa's start-up: a Qt 6 Widgets window of the same size that shows one line
// of text and two push buttons where vexa has its own, so it pays what any such window pays at
// start-up (the font configuration, the font, the shaping, the button style) and nothing more.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Text"));
  window.setFixedSize(302, 368);
  QLabel line(QStringLiteral(" Vexa"), &window);
  line.move(0, 2);
  // vexa's buttons, in logical pixels: (120, 4800, 2415, 615) and (2760, 4800, 1575, 615) twips.
  QPushButton newGame(QStringLiteral("New game"), &window);
  newGame.setGeometry(8, 320, 161, 41);
  QPushButton pass(QStringLiteral("Pass"), &window);
  pass.setGeometry(184, 320, 105, 41);
  window.show();
  return app.exec();
}
