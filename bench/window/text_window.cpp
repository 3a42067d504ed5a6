// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// A second yardstick: the empty window of the same size with one line of text in it, which is
// what any text costs at start-up (the font configuration, the font, the shaping).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral(" Vexa"));
  window.setWindowTitle(QStringLiteral("Text"));
  window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  window.setFixedSize(302, 368);
  window.show();
  return app.exec();
}
