// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window soak's reading of the window's own drawing, on the offscreen platform at ratio 1:
// bars, marks with their letter and colour, and "Pass", and what it refuses to guess.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>

#include "form1.h"
#include "picture_text.h"
#include "sound_here.h"
#include "support/board_picture.h"
#include "ui/board_geometry.h"
#include "window_picture.h"

namespace vexa::window_soak {
namespace {

// Shows a real Form1 with a chosen board, grabs its drawing as an image and checks what
// ReadPicture makes of the pixels. Expected pictures are written as text and pass through the same
// Describe as the reading, so a failure prints two comparable drawings. The board is written
// straight into the form's state, with no presses played, and the random source gives 0.5 on each
// draw. The beeper can run a hook inside a beep, which lets a test take a reading while the end of
// a game sounds. Other tests paint over part of a good image and expect exactly one complaint.
class NoRandom final : public RandomSource {
 public:
  double Next() override { return 0.5; }
  void SeedFromClock() override {}
};

class WatchingBeeper final : public Beeper {
 public:
  bool Beep() override {
    if (whileSounding) whileSounding();
    return true;
  }
  // Empty unless a test sets it, and Beep then does nothing but report success. A hook that
  // captures a test's locals must be cleared before they go out of scope.
  std::function<void()> whileSounding;
};

using vexa::test::Grid;

Pixels PixelsOf(const QImage& shot) {
  const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
  Pixels pixels;
  pixels.width = rgb.width();
  pixels.height = rgb.height();
  // Row by row from the top, so pixel (x, y) lands at index y * width + x. The mask drops the
  // alpha byte: 0xffefefef is stored as 0xefefef.
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) pixels.rgb.push_back(rgb.pixel(x, y) & 0xffffff);
  }
  return pixels;
}

QString Text(const Picture& picture) { return QString::fromStdString(Describe(picture)); }

// clang-format off
// Boxes (1, 1) X and (3, 3) O, with their sides and a few more bars.
const BoardGrid kMidGame = Grid({
    ",-,-,.,",
    "!#!.,.,",
    ",-,.,.,",
    ".,.,.,.",
    ",.,.,-,",
    ".,.,!@!",
    ",.,.,-,",
});
// All 24 bars and nine marks, four X and five O, so the game is over and the form sounds its end.
const BoardGrid kFinished = Grid({
    ",-,-,-,",
    "!#!@!#!",
    ",-,-,-,",
    "!@!@!#!",
    ",-,-,-,",
    "!@!#!@!",
    ",-,-,-,",
});
// clang-format on

class WindowPictureTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order, so the form goes before the sound, the beeper and the
  // random source it was built with.
  NoRandom random;
  WatchingBeeper beeper;
  SoundHere sound{beeper};
  std::unique_ptr<Form1> form;

  // The window showing a board, painted the way it paints itself.
  void Show(const BoardGrid& board, bool passEnabled) {
    form = std::make_unique<Form1>(random, sound);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // At any other ratio the grabbed image would not have one pixel per logical pixel, and the
    // pixel positions used below would miss their targets.
    QCOMPARE(form->devicePixelRatio(), 1.0);
    form->Events().MutableState().board = board;
    form->EnablePass(passEnabled);
    form->Events().Paint();
  }

  Reading Read() const { return ReadPicture(PixelsOf(form->grab().toImage())); }

 private Q_SLOTS:
  void readsWhatTheWindowDraws_data() {
    QTest::addColumn<BoardGrid>("board");
    QTest::addColumn<bool>("passEnabled");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty board") << Grid({",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,", ".,.,.,.", ",.,.,.,"})
                                 << true
                                 << Text(
                                        test::FromText({"+ + + +", "", "+ + + +", "", "+ + + +", "", "+ + + +"}, true));
    QTest::newRow("mid game") << kMidGame << false
                              << Text(test::FromText({"+-+-+ +", "|X|", "+-+ + +", "", "+ + +-+", "    |O|", "+ + +-+"},
                                                     false));
    QTest::newRow("finished, after the beeps")
        << kFinished << false
        << Text(test::FromText({"+-+-+-+", "|X|O|X|", "+-+-+-+", "|O|O|X|", "+-+-+-+", "|O|X|O|", "+-+-+-+"}, false));
  }

  void readsWhatTheWindowDraws() {
    QFETCH(BoardGrid, board);
    QFETCH(bool, passEnabled);
    QFETCH(QString, expected);
    Show(board, passEnabled);
    const Reading reading = Read();
    // Comparing the first complaint with an empty string makes a failure print what could not be
    // read, before the pictures are compared at all.
    QCOMPARE(QString::fromStdString(reading.unclear.empty() ? "" : reading.unclear.front()), QString());
    QCOMPARE(Text(reading.picture), expected);
  }

  // While the end of a game sounds the marks are read blue, from the second beep on.
  void readsTheBlueOfTheEnd() {
    QStringList seen;
    beeper.whileSounding = [&] {
      const Reading reading = Read();
      // One entry for each beep. An unclear reading is kept as its complaint, so it shows up in
      // the comparison below instead of being lost.
      seen << (reading.unclear.empty() ? Text(reading.picture) : QString::fromStdString(reading.unclear.front()));
    };
    Show(kFinished, false);
    // Keeps the event loop running until the beeps are over, for at most ten seconds; comparing
    // earlier could find the list too short.
    QTRY_VERIFY_WITH_TIMEOUT(!form->Beeping(), 10000);
    beeper.whileSounding = nullptr;
    const QString black =
        Text(test::FromText({"+-+-+-+", "|X|O|X|", "+-+-+-+", "|O|O|X|", "+-+-+-+", "|O|X|O|", "+-+-+-+"}, false));
    const QString blue =
        Text(test::FromText({"+-+-+-+", "|x|o|x|", "+-+-+-+", "|o|o|x|", "+-+-+-+", "|o|x|o|", "+-+-+-+"}, false));
    // Ten beeps in all: black at the first, blue at the other nine.
    QStringList expected{black};
    while (expected.size() < 10) expected << blue;
    QCOMPARE(seen, expected);
  }

  // A picture the rules cannot be checked on is named, never guessed at.
  void namesWhatItCannotRead_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("unclear");
    auto pixels = [](const Rect& r) {
      // Form coordinates are 15 to a pixel. The size is taken from the difference before dividing,
      // so an area 300 units wide becomes 20 pixels wherever it starts.
      return QRect(int(r.x1 / 15), int(r.y1 / 15), int((r.x2 - r.x1) / 15), int((r.y2 - r.y1) / 15));
    };
    // The areas are indexed from zero, so index 2 is edge 3, which is free in kMidGame. Blackening
    // half its width leaves it neither free nor drawn.
    const QRect edge3 = pixels(kEdgeAreas[2].bar);
    QTest::newRow("half a bar") << QRect(edge3.x(), edge3.y(), edge3.width() / 2, edge3.height()) << QColor(Qt::black)
                                << "edge 3 is neither drawn nor free";
    QTest::newRow("a speck in an empty box")
        << QRect(150, 160, 2, 2) << QColor(Qt::black) << "box (2, 2) holds no clear mark";
    // A square in the middle of the X, which keeps black ink around it.
    QTest::newRow("blue in a black mark")
        << QRect(55, 75, 20, 20) << QColor(Qt::blue) << "box (1, 1) holds no clear mark";
    QTest::newRow("no caption on Pass") << pixels(kPassButton) << QColor(0xef, 0xef, 0xef)
                                        << "\"Pass\" shows no caption";
    // The 5 by 5 square from (19, 44) has (21, 46) as its middle pixel, the one the complaint
    // names.
    QTest::newRow("a lattice point covered")
        << QRect(19, 44, 5, 5) << QColor(0xef, 0xef, 0xef) << "the lattice point at pixel (21, 46)";
  }

  void namesWhatItCannotRead() {
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QFETCH(QString, unclear);
    Show(kMidGame, false);
    QImage shot = form->grab().toImage();
    // The painter is a temporary that finishes at the end of this statement, so the image is
    // complete before its pixels are copied.
    QPainter(&shot).fillRect(area, colour);
    const Reading reading = ReadPicture(PixelsOf(shot));
    QStringList found;
    for (const std::string& item : reading.unclear) found << QString::fromStdString(item);
    // Exactly one complaint: the damage must be noticed and must not make other parts unreadable.
    // Only the start of the text is compared, which leaves the details after it free to change.
    QVERIFY2(found.size() == 1 && found.front().startsWith(unclear), qPrintable(found.join(QStringLiteral("; "))));
  }

  void refusesAnotherSize() {
    Pixels pixels;
    pixels.width = 400;
    pixels.height = 300;
    pixels.rgb.assign(std::size_t{400} * 300, 0xefefef);
    const Reading reading = ReadPicture(pixels);
    // The size alone is reported. Looking for bars and marks in an image of the wrong size would
    // add complaints that mean nothing.
    QCOMPARE(reading.unclear.size(), std::size_t{1});
    QVERIFY(reading.unclear.front().rfind("the window is 400 x 300 pixels", 0) == 0);
  }
};

}  // namespace
}  // namespace vexa::window_soak

QTEST_MAIN(vexa::window_soak::WindowPictureTest)
#include "window_picture_test.moc"
