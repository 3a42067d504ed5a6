// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The Qt window on the offscreen platform: its layout, its picture at the device pixel ratio the
// test runs at (QT_SCALE_FACTOR), presses, keys, the buttons and the end of a game.
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "display_sync.h"
#include "finished_game.h"
#include "form1.h"
#include "game/grid.h"
#include "key_codes.h"
#include "org.vexa.Vexa.xpm"
#include "sound_here.h"
#include "support/board_picture.h"
#include "ui/board_geometry.h"

namespace vexa {

// Boards print as their seven rows in failure messages.
char* toString(const BoardGrid& grid) { return qstrdup(JoinedRows(grid).c_str()); }

namespace {

// The script's draws first, then a generator of fixed seed: every run plays the same game.
class ScriptedRandom final : public RandomSource {
 public:
  double Next() override {
    if (draws_.empty()) return std::uniform_real_distribution<double>(0, 1)(engine_);
    const double draw = draws_.front();
    draws_.pop_front();
    return draw;
  }
  void SeedFromClock() override {}
  void Append(double draw) { draws_.push_back(draw); }

 private:
  std::deque<double> draws_;
  std::mt19937 engine_{2026};
};

// Counts beeps and lets a test look at the window while each one sounds.
class RecordingBeeper final : public Beeper {
 public:
  bool Beep() override {
    ++beeps;
    if (whileSounding) whileSounding();
    return true;
  }
  int beeps = 0;
  std::function<void()> whileSounding;
};

// A sound whose beeps end one by one when the test says so, as a slow one's would.
class HeldSound final : public BeepSound {
 public:
  void Start(std::function<void(bool heard)> heard) override {
    ++started;
    owed.push_back(std::move(heard));
  }
  // Ends the beep sounding; the window takes it up from its event loop.
  void EndOne() {
    QVERIFY(!owed.empty());
    const std::function<void(bool)> heard = std::move(owed.front());
    owed.pop_front();
    heard(true);
    QCoreApplication::processEvents();
  }
  std::deque<std::function<void(bool)>> owed;
  int started = 0;
};

// A sound that answers before Start returns, as one that cannot sound may.
class AtOnceSound final : public BeepSound {
 public:
  void Start(std::function<void(bool heard)> heard) override {
    ++started;
    heard(false);
  }
  int started = 0;
};

using test::Grid;

// clang-format off
// Every edge drawn, eight boxes claimed; the top edge of box (1, 1) closes the ninth.
const BoardGrid kOneEdgeLeft = Grid({
    ",.,-,-,",
    "!,!@!#!",
    ",-,-,-,",
    "!#!@!#!",
    ",-,-,-,",
    "!@!#!@!",
    ",-,-,-,",
});

// Box (1, 1) lacks its bottom, box (3, 3) its left and its bottom.
const BoardGrid kTwoBoxesNearlyClosed = Grid({
    ",-,.,.,",
    "!,!.,.,",
    ",.,.,.,",
    ".,.,.,.",
    ",.,.,-,",
    ".,.,.,!",
    ",.,.,.,",
});
// clang-format on

// The window stands on one edge of every box; twips to logical pixels.
QPointF Logical(double x, double y) { return {x / 15, y / 15}; }
QPointF Centre(const Rect& r) { return Logical((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }

// A point of the bar away from the lattice line that runs through it.
QPointF OffLattice(const EdgeArea& area) {
  const QPointF centre = Centre(area.bar);
  return IsOdd(area.cell.row) ? QPointF(centre.x(), (area.bar.y1 + 40) / 15)
                              : QPointF((area.bar.x1 + 40) / 15, centre.y());
}

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form;
  ScriptedRandom random;
  RecordingBeeper beeper;
  SoundHere sound{beeper};

  HeldSound held;

  void Open(const QString& family = QStringLiteral("Courier New")) { OpenWith(sound, family); }
  void OpenWith(BeepSound& with, const QString& family = QStringLiteral("Courier New")) {
    form = std::make_unique<Form1>(random, with, family);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }

  // The window as it is painted, in device pixels.
  QImage Shot() const { return form->grab().toImage(); }
  qreal Ratio() const { return form->devicePixelRatio(); }
  QPoint Device(QPointF logical) const { return (logical * Ratio()).toPoint(); }
  QColor At(const QImage& shot, QPointF logical) const { return shot.pixelColor(Device(logical)); }
  QColor Background() const { return form->palette().color(QPalette::Window); }
  // A thin line through the point covers one of the three device pixels across it.
  bool BlackAcross(const QImage& shot, QPointF logical, bool lineRunsDown) const {
    const QPoint at = Device(logical);
    for (int d = -1; d <= 1; ++d) {
      const QPoint p = lineRunsDown ? at + QPoint(d, 0) : at + QPoint(0, d);
      if (shot.pixelColor(p) == QColor(Qt::black)) return true;
    }
    return false;
  }

  void Press(QPointF logical, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, logical, form->mapToGlobal(logical), button, button, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, logical, form->mapToGlobal(logical), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form.get(), &release);
  }

  void SetBoard(const BoardGrid& board) { form->Events().MutableState().board = board; }
  // Returns once every beep owed has sounded.
  void Settle() { QTRY_VERIFY_WITH_TIMEOUT(!form->Beeping(), 10000); }
  const BoardGrid& Board() const { return form->Events().State().board; }
  QString Cell(int row, int col) const {
    const std::string_view cell = CellAt(Board(), row, col);
    return QString::fromLatin1(cell.data(), qsizetype(cell.size()));
  }

  // Paints the game afresh, as when the window comes back after being hidden.
  void ShowAgain() {
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
  }

  // Every bar is black off its lattice line exactly when its edge is drawn on the board.
  void VerifyBarsMatchBoard(const QImage& shot) {
    for (const EdgeArea& area : kEdgeAreas) {
      const bool drawn = CellAt(Board(), area.cell.row, area.cell.col) == (IsOdd(area.cell.row) ? "-" : "!");
      const QColor colour = At(shot, OffLattice(area));
      QVERIFY2(colour == (drawn ? QColor(Qt::black) : Background()),
               qPrintable(QStringLiteral("edge at cell (%1, %2)").arg(area.cell.row).arg(area.cell.col)));
    }
  }

  // The bounds, in logical pixels, of what differs from the reference within a region.
  QRectF Ink(const QImage& shot, const QImage& reference, const QRectF& logicalRegion) const {
    const QRect region(Device(logicalRegion.topLeft()), Device(logicalRegion.bottomRight()));
    QRect ink;
    for (int y = region.top(); y < region.bottom(); ++y) {
      for (int x = region.left(); x < region.right(); ++x) {
        if (shot.pixel(x, y) != reference.pixel(x, y)) ink |= QRect(x, y, 1, 1);
      }
    }
    return QRectF(QPointF(ink.topLeft()) / Ratio(), QSizeF(ink.size()) / Ratio());
  }

  int CountColour(const QImage& shot, const QRectF& logicalRegion, const std::function<bool(QColor)>& wanted) const {
    const QRect region(Device(logicalRegion.topLeft()), Device(logicalRegion.bottomRight()));
    int count = 0;
    for (int y = region.top(); y < region.bottom(); ++y) {
      for (int x = region.left(); x < region.right(); ++x) count += wanted(shot.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
  }

  static QRectF Square(int r, int c) {
    const Rect s = BoxSquare(r, c);
    return QRectF(Logical(s.x1, s.y1), Logical(s.x2, s.y2));
  }

 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() {
    random = ScriptedRandom();
    beeper.beeps = 0;
    beeper.whileSounding = nullptr;
    held.owed.clear();
    held.started = 0;
  }
  void cleanup() { form.reset(); }

  void windowIsFixedCentredAndCaptioned() {
    Open();
    QCOMPARE(form->windowTitle(), QStringLiteral("Vexa"));
    QCOMPARE(form->size(), QSize(302, 368));
    QCOMPARE(form->minimumSize(), QSize(302, 368));
    QCOMPARE(form->maximumSize(), QSize(302, 368));
    const QPoint offCentre = form->frameGeometry().center() - form->screen()->availableGeometry().center();
    // Within the few pixels of a window frame, which is not known before the window is shown.
    QVERIFY2(qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3,
             qPrintable(QStringLiteral("opens centred: %1, %2 off").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(At(Shot(), {296, 20}), Background());
  }

  // Maximised or made full screen by a window manager that ignores the fixed size: the window
  // takes its state back and keeps its size.
  void windowTakesBackAMaximiseItWasGiven_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
  }
  void windowTakesBackAMaximiseItWasGiven() {
    QFETCH(int, state);
    Open();
    form->setWindowState(Qt::WindowStates(state));
    QTRY_COMPARE(int(form->windowState()), int(Qt::WindowNoState));
    QTRY_COMPARE(form->size(), QSize(302, 368));
  }

  void buttonsStandAtTheirPlacesInTabOrder() {
    Open();
    QCOMPARE(form->Command1()->text(), QStringLiteral("New game"));
    QCOMPARE(form->Command2()->text(), QStringLiteral("Pass"));
    QCOMPARE(form->Command1()->geometry(), QRect(8, 320, 161, 41));
    QCOMPARE(form->Command2()->geometry(), QRect(184, 320, 105, 41));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->Command1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Command2());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Command1());
  }

  void pictureShowsLatticeBarsAndBothMarks() {
    random.Append(0.1);
    random.Append(0.7);
    Open();
    SetBoard(kTwoBoxesNearlyClosed);
    form->Events().Paint();
    const QImage before = Shot();
    Press(Centre(HorizontalBar(1, 0)));  // closes box (1, 1): the human moves again
    QCOMPARE(Cell(2, 2), QStringLiteral("#"));
    Press(Centre(VerticalBar(2, 2)));  // offers box (3, 3), which the computer takes
    QCOMPARE(Cell(6, 6), QStringLiteral("@"));
    const QImage shot = Shot();

    for (int a = 0; a <= 3; ++a) {
      QVERIFY2(BlackAcross(shot, Logical(320 + 1290 * 1.5, 700 + 1200 * a), false), "a lattice line across");
      QVERIFY2(BlackAcross(shot, Logical(320 + 1290 * a, 700 + 1200 * 1.5), true), "a lattice line down");
    }
    VerifyBarsMatchBoard(shot);

    // Each mark stands in its box where the text position puts it, about 645 (2c - 1) twips
    // across and 737 + 1200 (r - 1) down, in a cell of one 54-point character (give or take the
    // one pixel of its smoothed edge).
    // Within the squares but clear of the bars, which reach 7 pixels in from the lattice.
    const QRectF inkX = Ink(shot, before, Square(1, 1).adjusted(8, 8, -8, -8));
    const QRectF inkO = Ink(shot, before, Square(3, 3).adjusted(8, 8, -8, -8));
    const QRectF cellX(Logical(645 - 15, 737 - 15), Logical(645 + 650 + 15, 737 + 1230 + 15));
    const QRectF cellO(Logical(645 * 5 - 15, 737 + 2400 - 15), Logical(645 * 5 + 650 + 15, 737 + 2400 + 1230 + 15));
    QVERIFY2(!inkX.isEmpty() && cellX.contains(inkX), "the X stands in its character cell");
    QVERIFY2(!inkO.isEmpty() && cellO.contains(inkO), "the O stands in its character cell");
    QCOMPARE(At(shot, inkX.center()), QColor(Qt::black));  // the strokes of an X cross in the middle
    QCOMPARE(At(shot, inkO.center()), Background());       // an O is open there
  }

  void pressesOnEdgesDrawThemWithAnyButton_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("left button, top edge of box (1,1)") << Logical(960, 700) << int(Qt::LeftButton) << 1 << 2;
    QTest::newRow("right button, left edge of box (1,1)") << Logical(315, 1300) << int(Qt::RightButton) << 2 << 1;
    QTest::newRow("middle button, bottom edge of box (3,3)") << Logical(3540, 4300) << int(Qt::MiddleButton) << 7 << 6;
    QTest::newRow("fractions kept: just inside the left end of edge 1")
        << QPointF(28.05, 46.67) << int(Qt::LeftButton) << 1 << 2;
  }
  void pressesOnEdgesDrawThemWithAnyButton() {
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, col);
    Open();
    Press(at, Qt::MouseButton(button));
    QCOMPARE(Cell(row, col), row % 2 ? QStringLiteral("-") : QStringLiteral("!"));
    QVERIFY2(!form->Command2()->isEnabled(), "the first human edge disables Pass");
    VerifyBarsMatchBoard(Shot());
    QCOMPARE(beeper.beeps, 0);
  }

  void pressesOffTheEdgesDoNothing_data() {
    QTest::addColumn<QPointF>("at");
    QTest::newRow("exactly on the left border of edge 1") << Logical(420, 700);
    QTest::newRow("on a corner point") << Logical(320, 700);
    QTest::newRow("inside a box") << Logical(965, 1300);
    QTest::newRow("on the banner") << Logical(600, 150);
  }
  void pressesOffTheEdgesDoNothing() {
    QFETCH(QPointF, at);
    Open();
    const QImage before = Shot();
    Press(at);
    QCOMPARE(Board(), Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"}));
    QCOMPARE(Shot(), before);
    QVERIFY(form->Command2()->isEnabled());
    QCOMPARE(beeper.beeps, 0);
  }

  void refusedPressBeepsTwiceAndChangesNothing() {
    Open();
    Press(Logical(960, 700));
    const BoardGrid board = Board();
    const QImage picture = Shot();
    beeper.beeps = 0;
    Press(Logical(960, 700));
    Settle();
    QCOMPARE(beeper.beeps, 2);
    QCOMPARE(Board(), board);
    QCOMPARE(Shot(), picture);
  }

  // The press that ends a game returns at once: its beeps are owed, one sounding at a time, and
  // the window, repainted meanwhile, shows the picture of each one's moment: black marks at the
  // first, blue at the other nine, black once all ten have sounded.
  void beepsAreOwedAndEachShowsItsMoment() {
    OpenWith(held);
    SetBoard(kOneEdgeLeft);
    Press(Logical(960, 700));
    QVERIFY(form->Beeping());
    QStringList seen;
    while (!held.owed.empty()) {
      QCOMPARE(held.owed.size(), std::size_t{1});  // one beep at a time
      seen << MarkColours(Shot(), Ratio());
      held.EndOne();
    }
    QCOMPARE(seen, EndOfGameBeeps());
    QVERIFY(!form->Beeping());
    QCOMPARE(MarkColours(Shot(), Ratio()), QStringLiteral("KKKKKKKKK"));
  }

  // An answer from within Start waits for the event loop: the game's handler that owed the
  // beep is not entered again, and the beeps still sound one after the other.
  void anAnswerFromWithinStartWaitsForTheEventLoop() {
    AtOnceSound atOnce;
    OpenWith(atOnce);
    SetBoard(kOneEdgeLeft);
    Press(Logical(960, 700));
    QCOMPARE(atOnce.started, 1);
    QVERIFY(form->Beeping());
    QTRY_VERIFY(!form->Beeping());
    QCOMPARE(atOnce.started, 10);
    QCOMPARE(MarkColours(Shot(), Ratio()), QStringLiteral("KKKKKKKKK"));
    form.reset();  // before the sound it holds
  }

  // What comes while beeps are owed is handed to the game once they have sounded, in the
  // order it came, as if the beeps had held the window.
  void eventsWhileBeepsAreOwedWaitTheirTurn_data() {
    QTest::addColumn<bool>("newGameFirst");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("topEdge");
    QTest::addColumn<bool>("passEnabled");
    QTest::newRow("New game, then a press on its edge: drawn on the new board") << true << 10 << "-" << false;
    QTest::newRow("a press on a drawn edge, then New game: two beeps more, the empty board")
        << false << 12 << "." << true;
  }
  void eventsWhileBeepsAreOwedWaitTheirTurn() {
    QFETCH(bool, newGameFirst);
    QFETCH(int, beeps);
    QFETCH(QString, topEdge);
    QFETCH(bool, passEnabled);
    OpenWith(held);
    SetBoard(kOneEdgeLeft);
    Press(Logical(960, 700));
    const BoardGrid finished = Board();
    if (newGameFirst) QTest::mouseClick(form->Command1(), Qt::LeftButton);
    Press(Logical(960, 700));
    if (!newGameFirst) QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QCOMPARE(Board(), finished);  // nothing handed over while the first beep sounds
    while (!held.owed.empty()) held.EndOne();
    QCOMPARE(held.started, beeps);
    QVERIFY(!form->Beeping());
    QCOMPARE(Cell(1, 2), topEdge);
    QCOMPARE(form->Command2()->isEnabled(), passEnabled);
    VerifyBarsMatchBoard(Shot());
  }

  // Esc ends the program at once whatever is owed, and nothing owed sounds after it.
  void escEndsTheProgramWhileBeepsAreOwed() {
    OpenWith(held);
    SetBoard(kOneEdgeLeft);
    QSignalSpy ended(form.get(), &Form1::ended);
    Press(Logical(960, 700));
    Press(Logical(960, 700));  // two more, owed after the ten
    held.EndOne();
    QTest::keyClick(form->Command1(), Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->Beeping());
    held.EndOne();  // the beep that was sounding ends: nothing follows it
    QVERIFY(held.owed.empty());
  }

  void escEndsTheProgram_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("on the window") << "window";
    QTest::newRow("on New game") << "new game";
    QTest::newRow("on Pass") << "pass";
    QTest::newRow("on Pass while Space holds it down") << "pass held";
    QTest::newRow("after the end of a game") << "ended game";
  }
  void escEndsTheProgram() {
    QFETCH(QString, where);
    Open();
    QSignalSpy ended(form.get(), &Form1::ended);
    QWidget* target = form->Command1();
    if (where == "window") {
      form->Command1()->clearFocus();
      target = form.get();
    } else if (where.startsWith("pass")) {
      target = form->Command2();
      if (where == "pass held") QTest::keyPress(target, Qt::Key_Space);
    } else if (where == "ended game") {
      SetBoard(kOneEdgeLeft);
      Press(Logical(960, 700));
      Settle();
      QCOMPARE(beeper.beeps, 10);
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form->isVisible());
  }

  void otherKeysLeaveTheGameAlone() {
    Open();
    Press(Logical(960, 700));
    const BoardGrid board = Board();
    QSignalSpy ended(form.get(), &Form1::ended);
    for (QWidget* target : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->Command1())}) {
      for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_F1, Qt::Key_Left, Qt::Key_Q}) QTest::keyClick(target, key);
    }
    QCOMPARE(Board(), board);
    QCOMPARE(ended.count(), 0);
    QVERIFY(form->isVisible());
  }

  void spacePressesTheFocusedButton() {
    random.Append(0.0);   // 0 is drawn again
    random.Append(0.05);  // edge 1
    Open();
    form->Command2()->setFocus();
    QTest::keyClick(form->Command2(), Qt::Key_Space);
    QCOMPARE(Cell(1, 2), QStringLiteral("-"));
    QVERIFY(!form->Command2()->isEnabled());
    form->Command1()->setFocus();
    QTest::keyClick(form->Command1(), Qt::Key_Space);
    QCOMPARE(Cell(1, 2), QStringLiteral("."));
    QVERIFY(form->Command2()->isEnabled());
  }

  void passIsEnabledOnlyOnTheEmptyBoard() {
    Open();
    QVERIFY(form->Command2()->isEnabled());
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    int drawn = 0;
    for (const EdgeArea& area : kEdgeAreas) drawn += CellAt(Board(), area.cell.row, area.cell.col) != "." ? 1 : 0;
    QCOMPARE(drawn, 1);
    QVERIFY(!form->Command2()->isEnabled());
    VerifyBarsMatchBoard(Shot());

    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QVERIFY(form->Command2()->isEnabled());
    VerifyBarsMatchBoard(Shot());
    Press(Logical(960, 700));
    QVERIFY(!form->Command2()->isEnabled());
    Press(Logical(960, 1900));
    QVERIFY(!form->Command2()->isEnabled());
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QVERIFY(form->Command2()->isEnabled());
    QCOMPARE(beeper.beeps, 0);
  }

  // Per box, 'B' for a blue mark, 'K' for a black one, '?' for anything else, clear of the bars.
  static QString MarkColours(const QImage& image, qreal pixelsPerLogical) {
    auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    auto black = [](QColor c) { return c.blue() < 60 && c.red() < 60 && c.green() < 60; };
    QString boxes;
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        const QRectF inside = Square(r, c).adjusted(8, 8, -8, -8);
        const QRect pixels(QRectF(inside.topLeft() * pixelsPerLogical, inside.size() * pixelsPerLogical).toRect());
        int blues = 0, blacks = 0;
        for (int y = pixels.top(); y < pixels.bottom(); ++y) {
          for (int x = pixels.left(); x < pixels.right(); ++x) {
            blues += blue(image.pixelColor(x, y)) ? 1 : 0;
            blacks += black(image.pixelColor(x, y)) ? 1 : 0;
          }
        }
        boxes += blues > 20 && blacks == 0 ? 'B' : blacks > 20 && blues == 0 ? 'K' : '?';
      }
    }
    return boxes;
  }

  void finishedGameIsSeenInBlueWhileItsTenBeepsSound() {
    Open();
    SetBoard(kOneEdgeLeft);
    // At each beep: the marks of all nine boxes in black at the first (the blue pass follows
    // it), in blue at every later one; the window shows them before the beep sounds. The
    // offscreen platform's screen grab is exact only at ratio 1.
    QStringList drawn, onScreen;
    beeper.whileSounding = [&] {
      drawn << MarkColours(form->Picture(), Ratio());
      if (Ratio() == 1) onScreen << MarkColours(form->screen()->grabWindow(form->winId()).toImage(), 1);
    };
    Press(Logical(960, 700));
    Settle();
    QCOMPARE(beeper.beeps, 10);
    QCOMPARE(drawn, EndOfGameBeeps());
    if (Ratio() == 1) QCOMPARE(onScreen, EndOfGameBeeps());
    // The marks end in black, without a blue fringe.
    QCOMPARE(MarkColours(Shot(), Ratio()), QStringLiteral("KKKKKKKKK"));
  }

  // Offscreen there is no display server: the beep does not wait on one, whichever platform
  // interfaces Qt offers.
  void offscreenBeepsWithoutARoundTrip() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(SyncWithDisplay(), DisplaySync::kNone);
  }

  // Drawing over the picture, as every press does, gives the picture a fresh paint gives.
  void drawingOverThePictureEqualsPaintingItAfresh() {
    Open();
    SetBoard(kTwoBoxesNearlyClosed);
    form->Events().Paint();
    for (QPointF at : {Centre(HorizontalBar(1, 0)), Centre(VerticalBar(2, 2)), Logical(1605, 1300)}) Press(at);
    QCOMPARE(Cell(2, 2), QStringLiteral("#"));
    QCOMPARE(Cell(6, 6), QStringLiteral("@"));
    const QImage overdrawn = Shot();
    form->Events().Paint();
    QCOMPARE(Shot(), overdrawn);
  }

  void comingBackPaintsTheGameAgainButARepaintDoesNot() {
    Open();
    SetBoard(kOneEdgeLeft);
    Press(Logical(960, 700));
    Settle();
    QCOMPARE(beeper.beeps, 10);
    form->update();
    form->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(beeper.beeps, 10);
    ShowAgain();
    QTRY_COMPARE(beeper.beeps, 20);
    Settle();
    // "New game" after the end shows the empty board, silently.
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QCOMPARE(beeper.beeps, 20);
    VerifyBarsMatchBoard(Shot());
  }

  void paletteChangeRedrawsTheKeptPicture() {
    Open();
    Press(Logical(960, 700));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    form->setPalette(palette);
    QCOMPARE(Background(), QColor(200, 220, 240));
    const QImage shot = Shot();
    QCOMPARE(At(shot, {296, 20}), QColor(200, 220, 240));
    VerifyBarsMatchBoard(shot);
  }

  // Every stroke covers whole device pixels: along a line across the board there is nothing
  // but the background and pure black, and each lattice line and bar is one solid run.
  void strokesAreSharpAtTheDevicePixelRatio() {
    Open();
    for (QPointF at : {Logical(960, 700), Logical(315, 1300), Logical(1605, 2500), Logical(2250, 4300)}) Press(at);
    const QImage shot = Shot();
    QCOMPARE(form->Picture().devicePixelRatio(), Ratio());
    QCOMPARE(shot.size(), form->Picture().size());
    auto scan = [&](bool across, double fixedTwips) {
      int runs = 0;
      bool inRun = false;
      const int fixed = qRound(fixedTwips * Ratio() / 15);
      const int length = across ? shot.width() : shot.height();
      for (int i = qRound((across ? 150 : 500) * Ratio() / 15); i < qRound(4350 * Ratio() / 15) && i < length; ++i) {
        const QColor colour = across ? shot.pixelColor(i, fixed) : shot.pixelColor(fixed, i);
        if (colour != Background() && colour != QColor(Qt::black)) return -1;
        const bool black = colour == QColor(Qt::black);
        runs += black && !inRun ? 1 : 0;
        inRun = black;
      }
      return runs;
    };
    QCOMPARE(scan(true, 1300), 4);   // across box row 1: four lattice lines, one with its bar
    QCOMPARE(scan(true, 3650), 4);   // across box row 3
    QCOMPARE(scan(false, 960), 4);   // down box column 1: four lattice lines, bars on two
    QCOMPARE(scan(false, 3540), 4);  // down box column 3
    for (const EdgeArea& area : kEdgeAreas) {
      const bool drawn = CellAt(Board(), area.cell.row, area.cell.col) != ".";
      if (!drawn) continue;
      const QRect device(Device(Logical(area.bar.x1, area.bar.y1)), Device(Logical(area.bar.x2, area.bar.y2)));
      for (int y = device.top() + 1; y < device.bottom(); ++y) {
        for (int x = device.left() + 1; x < device.right(); ++x) QCOMPARE(shot.pixelColor(x, y), QColor(Qt::black));
      }
    }
  }

  void marksInkLiesInsideTheirSquares_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("atTextPosition");
    QTest::newRow("Courier New, resolved to a metric-compatible face") << "Courier New" << true;
    QTest::newRow("a face of other metrics: centred in the squares") << "Liberation Serif" << false;
  }
  void marksInkLiesInsideTheirSquares() {
    QFETCH(QString, family);
    QFETCH(bool, atTextPosition);
    Open(family);
    QCOMPARE(form->MarksAtTextPosition(), atTextPosition);
    const QImage empty = Shot();
    for (const char* mark : {"#", "@"}) {
      for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
          BoardGrid board = Board();
          SetCell(board, 2 * r, 2 * c, mark);
          SetBoard(board);
          form->Events().Paint();
          const QImage shot = Shot();
          const QRectF everywhere(0, 0, 302, 318);
          const QRectF ink = Ink(shot, empty, everywhere);
          const QString where = QStringLiteral("%1 in box (%2, %3)").arg(mark).arg(r).arg(c);
          QVERIFY2(!ink.isEmpty(), qPrintable(where));
          QVERIFY2(Square(r, c).contains(ink), qPrintable(where));
          if (!atTextPosition) {
            const QPointF offCentre = ink.center() - Square(r, c).center();
            QVERIFY2(offCentre.manhattanLength() < 2, qPrintable(where + " is centred"));
          }
          SetCell(board, 2 * r, 2 * c, ",");
          SetBoard(board);
        }
      }
    }
    QCOMPARE(beeper.beeps, 0);
  }

  void builtInIconIsTheInstalledPicture() {
    const QImage png(QStringLiteral(VEXA_ICON_PNG));
    QCOMPARE(png.size(), QSize(32, 32));
    QCOMPARE(png.format(), QImage::Format_Indexed8);
    QVERIFY2(png.colorCount() <= 16, "a 16-colour picture");
    const QImage builtIn(org_vexa_Vexa_xpm);
    QCOMPARE(builtIn.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
  }

  void keyCodesAreTheWindowsOwn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 27;
    QTest::newRow("Enter on the main keys") << int(Qt::Key_Return) << 13;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 13;
    QTest::newRow("Space") << int(Qt::Key_Space) << 32;
    QTest::newRow("a letter") << int(Qt::Key_Q) << 81;
    QTest::newRow("a digit") << int(Qt::Key_7) << 55;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << 123;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << 37;
    QTest::newRow("a key without a code") << int(Qt::Key_LaunchMail) << 0;
  }
  void keyCodesAreTheWindowsOwn() {
    QFETCH(int, key);
    QFETCH(int, code);
    QCOMPARE(KeyCodeOf(key), code);
  }
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::Form1Test)
#include "form1_test.moc"
