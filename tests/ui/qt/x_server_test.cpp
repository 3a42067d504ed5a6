// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window on a real X server (run by run_in_xvfb.sh): while each beep of a finished game
// sounds, a second client reads the window's pixels from the server, which shows what the
// window has really flushed, not what it has only drawn.
#include <QApplication>
#include <QTest>

#include "display_sync.h"
#include "form1.h"
#include "game/grid.h"
#include "server_view.h"

namespace vexa {
namespace {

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
