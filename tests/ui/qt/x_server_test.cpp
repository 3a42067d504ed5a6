// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window on a real X server (run by run_in_xvfb.sh): while each beep of a finished game
// sounds, a second client reads the window's pixels from the server, which shows what the
// window has really flushed, not what it has only drawn.
#include <QApplication>
#include <QTest>

#include "display_sync.h"
#include "finished_game.h"
#include "form1.h"
#include "server_view.h"
#include "sound_here.h"

namespace vexa {
namespace {

class XServerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void finishedGameIsOnTheServerWhileItBeeps() {
    ServerView view;
    QVERIFY(view.Connected());
    FixedRandom random;
    SoundHere sound(view);
    Form1 form(random, sound);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 1.0);
    view.Watch(static_cast<xcb_window_t>(form.winId()));
    QCOMPARE(SyncWithDisplay(), DisplaySync::kX11);

    FinishGame(form);
    QCOMPARE(view.seen, EndOfGameBeeps());
  }
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::XServerTest)
#include "x_server_test.moc"
