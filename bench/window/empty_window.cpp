// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The yardstick for vexa's start-up: an empty Qt 6 Widgets window of the same client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Empty"));
  window.setFixedSize(302, 368);
  window.show();
  return app.exec();
}
