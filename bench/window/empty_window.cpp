// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// For scale beside vexa's start-up: an empty Qt 6 Widgets window of the same client size.
//
//   vexa-empty-window [--no-frame]
//
// --no-frame: the window of vexa's whole size on a compositor that draws no frames (vexa's client
// area and its own frame), with no frame at all, Qt's own not wanted: the least a window costs.
#include <QApplication>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  const bool noFrame = argc > 1 && std::strcmp(argv[1], "--no-frame") == 0;
  if (noFrame) qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  QApplication app(argc, argv);
  QWidget window(nullptr, noFrame ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
  window.setWindowTitle(QStringLiteral("Empty"));
  window.setFixedSize(noFrame ? 304 : 302, noFrame ? 400 : 368);
  window.show();
  return app.exec();
}
