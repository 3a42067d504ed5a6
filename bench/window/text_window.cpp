// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The yardstick for vexa's start-up: a Qt 6 Widgets window of the same size that shows one line
// of text and two push buttons where vexa has its own, so it pays what any such window pays at
// start-up (the font configuration, the font, the shaping, the button style) and nothing more.
//
//   vexa-text-window [--own-frame]
//
// --own-frame is for a Wayland compositor that draws no frames, where vexa draws its own: the
// window then has the same kind of frame, drawn by itself (a title bar with the caption in bold,
// a minimise and a close button, a thin border), and tells Qt, as vexa does, that Qt's own frame
// is not wanted.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cstring>
#include <memory>

namespace {

// The frame: vexa's sizes, 30 pixels of title bar and a border of one.
class OwnFrame final : public QWidget {
 public:
  explicit OwnFrame(QWidget& content) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(content.windowTitle());
    content.setParent(this);
    content.move(1, 31);
    setFixedSize(content.width() + 2, content.height() + 32);
    int right = width() - 4;
    QFont glyphs = font();
    glyphs.setPixelSize(16);
    for (const char16_t* glyph : {u"\u00d7", u"\u2013"}) {
      auto* button = new QToolButton(this);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      right -= 24;
      button->setGeometry(right, 4, 24, 24);
      right -= 2;
      button->setFont(glyphs);
      button->setText(QString::fromUtf16(glyph));
    }
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QRect title(1, 1, width() - 2, 30);
    painter.fillRect(title, palette().color(QPalette::Window).darker(110));
    QFont caption = font();
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(title, Qt::AlignCenter, windowTitle());
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool ownFrame = argc > 1 && std::strcmp(argv[1], "--own-frame") == 0;
  if (ownFrame) qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Text"));
  window.setFixedSize(302, 368);
  QLabel line(QStringLiteral(" Vexa"), &window);
  line.move(0, 2);
  // vexa's buttons, in logical pixels: (120, 4800, 2415, 615) and (2760, 4800, 1575, 615) twips.
  QPushButton newGame(QStringLiteral("New game"), &window);
  newGame.setGeometry(8, 320, 161, 41);
  QPushButton pass(QStringLiteral("Pass"), &window);
  pass.setGeometry(184, 320, 105, 41);
  std::unique_ptr<OwnFrame> frame;
  if (ownFrame) frame = std::make_unique<OwnFrame>(window);
  window.window()->show();
  const int status = app.exec();
  if (frame) window.setParent(nullptr);  // the frame goes first and must not delete the window
  return status;
}
