// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The frame the window draws itself where a Wayland compositor draws none, on the offscreen
// platform: its layout, its two buttons (minimise and close, no maximise: the window cannot
// grow), and the window inside it going on as it does alone.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "client_frame.h"
#include "finished_game.h"
#include "form1.h"
#include "sound_here.h"

namespace vexa {
namespace {

class CountingBeeper final : public Beeper {
 public:
  bool Beep() override {
    ++beeps;
    return true;
  }
  int beeps = 0;
};

class ClientFrameTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    form = std::make_unique<Form1>(random, sound);
    frame = std::make_unique<ClientFrame>(*form);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
  }
  void cleanup() {
    frame.reset();
    form.reset();
  }

  // Offscreen there is no compositor to ask: the window goes without a frame of its own.
  void neededOnlyOnWaylandWithoutServerFrames() { QVERIFY(!ClientFrame::Needed()); }

  void holdsTheWindowUnderATitleBarAndFixesItsSize() {
    QCOMPARE(form->parentWidget(), frame.get());
    QCOMPARE(form->pos(), QPoint(ClientFrame::kBorder, ClientFrame::kBorder + ClientFrame::kTitleHeight));
    QCOMPARE(frame->size(),
             QSize(302 + 2 * ClientFrame::kBorder, 368 + ClientFrame::kTitleHeight + 2 * ClientFrame::kBorder));
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Vexa"));
  }

  // Minimise and close, in the title bar, and nothing else to press: no maximise.
  void offersMinimiseAndCloseOnly() {
    const QList<QToolButton*> buttons = frame->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(frame->MinimiseButton()->toolTip(), QStringLiteral("Minimise"));
    QCOMPARE(frame->CloseButton()->toolTip(), QStringLiteral("Close"));
    for (const QToolButton* button : buttons) {
      QVERIFY(button->geometry().bottom() < ClientFrame::kBorder + ClientFrame::kTitleHeight);
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);  // Tab stays between "New game" and "Pass"
    }
  }

  void minimiseButtonMinimises() {
    QTest::mouseClick(frame->MinimiseButton(), Qt::LeftButton);
    QTRY_VERIFY(frame->isMinimized());
  }

  void closeButtonClosesTheWindow() {
    QTest::mouseClick(frame->CloseButton(), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
  }

  // Esc on the game ends the program and closes the frame with it.
  void escapeClosesTheFrame() {
    QSignalSpy ended(form.get(), &Form1::ended);
    QTest::keyClick(form->Command1(), Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!frame->isVisible());
  }

  // Inside the frame the window keeps its own coordinates: a finished game beeps ten times, and
  // again when the frame is hidden and shown.
  void theWindowInsidePlaysAndComesBack() {
    FinishGame(*form);
    QCOMPARE(beeper.beeps, 10);
    frame->hide();
    frame->show();
    QTRY_COMPARE(beeper.beeps, 20);
  }

  // The frame gives the window back when it goes, so the window is deleted once.
  void goingGivesTheWindowBack() {
    frame.reset();
    QCOMPARE(form->parentWidget(), nullptr);
  }

  // The window gone first, the frame has nothing to give back and deletes nothing twice,
  // whichever order their owners end in.
  void theWindowMayGoFirst() {
    form.reset();
    frame.reset();
  }

 private:
  FixedRandom random;
  CountingBeeper beeper;
  SoundHere sound{beeper};
  std::unique_ptr<Form1> form;
  std::unique_ptr<ClientFrame> frame;
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::ClientFrameTest)
#include "client_frame_test.moc"
