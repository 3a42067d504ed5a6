// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// For the window's tests on a real X server: a Beeper that reads the window's pixels from the
// server at each beep as a second client, which shows what the window has really flushed, not
// what it has only drawn.
#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "beeper.h"
#include "ui/board_geometry.h"

namespace vexa {

// At each beep, per box, 'B' where the server shows a blue mark, 'K' a black one, '?' anything
// else, looking clear of the bars.
class ServerView final : public Beeper {
 public:
  ServerView() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~ServerView() override { xcb_disconnect(connection_); }
  ServerView(const ServerView&) = delete;
  ServerView& operator=(const ServerView&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }
  void Watch(xcb_window_t window) { window_ = window; }

  bool Beep() override {
    seen << MarkColours();
    return true;
  }
  QStringList seen;

  // The window's client area as the server shows it now, 302 x 368 pixels of 32 bits; empty
  // when the server gives no image.
  QByteArray Pixels() {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0, 302, 368, ~0U), nullptr);
    if (image == nullptr) return {};
    QByteArray pixels(reinterpret_cast<const char*>(xcb_get_image_data(image)), xcb_get_image_data_length(image));
    std::free(image);
    return pixels;
  }

  // The nine boxes as the server shows them now, as at a beep.
  QString MarkColours() {
    const QByteArray image = Pixels();
    if (image.size() != qsizetype{302} * 368 * 4) return QStringLiteral("no image");
    const auto* pixels = reinterpret_cast<const quint32*>(image.constData());
    QString boxes;
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        const Rect square = BoxSquare(r, c);
        int blues = 0, blacks = 0;
        for (int y = int(square.y1 / 15) + 8; y < int(square.y2 / 15) - 8; ++y) {
          for (int x = int(square.x1 / 15) + 8; x < int(square.x2 / 15) - 8; ++x) {
            const QColor colour = QColor::fromRgb(pixels[y * 302 + x]);
            const bool dark = colour.red() < 60 && colour.green() < 60;
            blues += dark && colour.blue() > 200 ? 1 : 0;
            blacks += dark && colour.blue() < 60 ? 1 : 0;
          }
        }
        boxes += blues > 20 && blacks == 0 ? 'B' : blacks > 20 && blues == 0 ? 'K' : '?';
      }
    }
    return boxes;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
};

}  // namespace vexa
