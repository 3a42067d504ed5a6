// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window on a real X server (run by run_in_xvfb.sh): while each beep of a finished game
// sounds, a second client reads the window's pixels from the server, which shows what the
// window has really flushed, not what it has only drawn.
#include <xcb/xcb.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <random>

#include "display_sync.h"
#include "form1.h"
#include "game/grid.h"
#include "ui/board_geometry.h"

namespace vexa {
namespace {

class FixedRandom final : public RandomSource {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
  void SeedFromClock() override {}

 private:
  std::mt19937 engine_{7};
};

// Per box, 'B' where the server shows a blue mark, 'K' a black one, '?' anything else,
// looking clear of the bars.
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

 private:
  QString MarkColours() {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0, 302, 368, ~0U), nullptr);
    if (image == nullptr) return QStringLiteral("no image");
    const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(image));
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
    std::free(image);
    return boxes;
  }

  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
};

class XServerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void finishedGameIsOnTheServerWhileItBeeps() {
    ServerView view;
    QVERIFY(view.Connected());
    FixedRandom random;
    Form1 form(random, view);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 1.0);
    view.Watch(static_cast<xcb_window_t>(form.winId()));
    QCOMPARE(SyncWithDisplay(), DisplaySync::kX11);

    BoardGrid board;
    int row = 0;
    for (const char* text : {",.,-,-,", "!,!@!#!", ",-,-,-,", "!#!@!#!", ",-,-,-,", "!@!#!@!", ",-,-,-,"}) {
      SetRow(board, ++row, text);
    }
    form.Events().MutableState().board = board;
    form.Events().MouseDown(1, 0, 960, 700);  // the last edge closes the ninth box

    QStringList expected{QStringLiteral("KKKKKKKKK")};
    while (expected.size() < 10) expected << QStringLiteral("BBBBBBBBB");
    QCOMPARE(view.seen, expected);
  }
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::XServerTest)
#include "x_server_test.moc"
