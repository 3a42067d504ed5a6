// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window on a Wayland compositor (run by run_in_weston.sh): before each beep the window
// makes a round trip to the compositor, and while each beep of a finished game sounds a
// screenshot of the compositor's screen shows the picture the window had when it beeped.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "display_sync.h"
#include "finished_game.h"
#include "form1.h"
#include "screen_board.h"
#include "sound_here.h"

namespace vexa {
namespace {

// At each beep, the marks on the compositor's screen, or what went wrong.
class CompositorView final : public Beeper {
 public:
  bool Beep() override {
    seen << Marks();
    return true;
  }
  QStringList seen;

 private:
  QString Marks() {
    const QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return QStringLiteral("no screenshot");
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (shots.size() != 1) return QStringLiteral("no screenshot");
    const std::optional<BoardOnScreen> board = FindBoard(QImage(dir.filePath(shots.front())));
    return board ? board->marks : QStringLiteral("no board");
  }
};

class CompositorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void roundTripIsMadeOnWayland() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(SyncWithDisplay(), DisplaySync::kWayland);
  }

  void finishedGameIsOnTheScreenWhileItBeeps() {
    CompositorView view;
    FixedRandom random;
    SoundHere sound(view);
    Form1 form(random, sound);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 1.0);

    FinishGame(form);
    QCOMPARE(view.seen, EndOfGameBeeps());
  }
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::CompositorTest)
#include "compositor_test.moc"
