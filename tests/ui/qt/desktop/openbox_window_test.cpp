// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window under a real window manager (run by run_under_openbox.sh): minimised and restored
// through the manager it shows a finished game again while it beeps; covered, uncovered or
// losing the focus, it stays silent and shows the same picture. A second X client asks the
// manager for each change, as a taskbar or another program would, and reads the window's
// pixels from the server.
#include <xcb/xcb.h>

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>

#include "finished_game.h"
#include "form1.h"
#include "server_view.h"
#include "sound_here.h"

namespace vexa {
namespace {

// What a taskbar or another program does through the window manager, on its own connection.
class ManagerClient {
 public:
  ManagerClient() : connection_(xcb_connect(nullptr, nullptr)) {
    if (!Connected()) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    activeWindow_ = Atom("_NET_ACTIVE_WINDOW");
    changeState_ = Atom("WM_CHANGE_STATE");
    wmState_ = Atom("WM_STATE");
  }
  ~ManagerClient() { xcb_disconnect(connection_); }
  ManagerClient(const ManagerClient&) = delete;
  ManagerClient& operator=(const ManagerClient&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }

  // The ICCCM request to iconify a window.
  void Minimise(xcb_window_t window) { Send(window, changeState_, {kIconicState, 0, 0}); }
  // The EWMH request to activate a window, as a pager sends it (source 2): the manager
  // restores it when minimised, raises it and gives it the focus.
  void Activate(xcb_window_t window) { Send(window, activeWindow_, {2, XCB_CURRENT_TIME, 0}); }

  bool Iconic(xcb_window_t window) { return Cardinal(window, wmState_, wmState_) == kIconicState; }
  xcb_window_t Active() { return Cardinal(root_, activeWindow_, XCB_ATOM_WINDOW); }

  // Opens a plain window that asks to be placed at `place` (its frame's top-left corner and its
  // client size), as another program's window would.
  xcb_window_t Open(const QRect& place) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const uint32_t white = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<int16_t>(place.x()),
                      static_cast<int16_t>(place.y()), static_cast<uint16_t>(place.width()),
                      static_cast<uint16_t>(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL, &white);
    // WM_NORMAL_HINTS: the position and size are the user's, so the manager keeps them.
    std::array<uint32_t, 18> hints{};
    hints[0] = 1 | 2;  // USPosition | USSize
    hints[1] = static_cast<uint32_t>(place.x());
    hints[2] = static_cast<uint32_t>(place.y());
    hints[3] = static_cast<uint32_t>(place.width());
    hints[4] = static_cast<uint32_t>(place.height());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, hints.size(), hints.data());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 5, "other");
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    return window;
  }
  void Close(xcb_window_t window) {
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
  }

 private:
  static constexpr uint32_t kIconicState = 3;

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  void Send(xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 3> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // The first 32-bit value of a property, 0 when there is none.
  uint32_t Cardinal(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1), nullptr);
    uint32_t value = 0;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
      value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return value;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t activeWindow_ = XCB_ATOM_NONE, changeState_ = XCB_ATOM_NONE, wmState_ = XCB_ATOM_NONE;
};

// Lets the window handle whatever the manager still sends; a beep would come within it.
constexpr int kSettleMs = 300;
// Time enough for the manager to act on a loaded machine.
constexpr int kManagerMs = 10000;

class OpenboxWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(manager_.Connected());
    QVERIFY(view_.Connected());
  }

  void init() { view_.seen.clear(); }

  void restoredAfterMinimising_data() {
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QStringList>("beeps");
    QTest::newRow("finished game: the end again") << true << EndOfGameBeeps();
    QTest::newRow("game in play: silent") << false << QStringList();
  }
  void restoredAfterMinimising() {
    QFETCH(bool, finished);
    QFETCH(QStringList, beeps);
    FixedRandom random;
    Form1 form(random, sound_);
    QByteArray before;
    ShowAndPlay(form, finished, before);
    if (QTest::currentTestFailed()) return;
    const auto window = static_cast<xcb_window_t>(form.winId());

    manager_.Minimise(window);
    QTRY_VERIFY_WITH_TIMEOUT(manager_.Iconic(window), kManagerMs);
    QTRY_VERIFY_WITH_TIMEOUT(!form.windowHandle()->isExposed(), kManagerMs);
    QTest::qWait(kSettleMs);
    QCOMPARE(view_.seen, QStringList());

    manager_.Activate(window);
    QTRY_VERIFY_WITH_TIMEOUT(!manager_.Iconic(window), kManagerMs);
    QTRY_COMPARE_WITH_TIMEOUT(view_.seen.size(), beeps.size(), kManagerMs);
    QTest::qWait(kSettleMs);
    QCOMPARE(view_.seen, beeps);
    QTRY_COMPARE_WITH_TIMEOUT(view_.Pixels(), before, kManagerMs);  // black marks again after the last beep
  }

  void otherWindowComesAndGoes_data() {
    QTest::addColumn<bool>("covering");
    QTest::addColumn<bool>("activateBack");
    QTest::newRow("covered, uncovered as the other closes") << true << false;
    QTest::newRow("covered, raised by activating it") << true << true;
    QTest::newRow("focus taken beside it and given back") << false << true;
  }
  void otherWindowComesAndGoes() {
    QFETCH(bool, covering);
    QFETCH(bool, activateBack);
    FixedRandom random;
    Form1 form(random, sound_);
    QByteArray before;
    ShowAndPlay(form, true, before);
    if (QTest::currentTestFailed()) return;
    const auto window = static_cast<xcb_window_t>(form.winId());

    const QRect frame = form.frameGeometry();
    const QRect place = covering ? frame.adjusted(-20, -40, 20, 20)
                                 : QRect(frame.right() + 40, frame.top(), frame.width(), frame.height());
    const xcb_window_t other = manager_.Open(place);
    QTRY_COMPARE_WITH_TIMEOUT(manager_.Active(), other, kManagerMs);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isActiveWindow(), kManagerMs);
    if (covering)
      QTRY_VERIFY_WITH_TIMEOUT(view_.Pixels() != before, kManagerMs);  // the server shows the other window there

    if (activateBack) {
      manager_.Activate(window);
      ExpectBackAsItWas(form, before);
      if (QTest::currentTestFailed()) return;
    }
    manager_.Close(other);  // uncovers the window, or leaves it where it is; the focus comes back
    ExpectBackAsItWas(form, before);
  }

 private:
  // The window has the focus again, shows the same pixels and has not beeped.
  void ExpectBackAsItWas(Form1& form, const QByteArray& before) {
    QTRY_COMPARE_WITH_TIMEOUT(manager_.Active(), static_cast<xcb_window_t>(form.winId()), kManagerMs);
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), kManagerMs);
    QTRY_COMPARE_WITH_TIMEOUT(view_.Pixels(), before, kManagerMs);
    QTest::qWait(kSettleMs);
    QCOMPARE(view_.seen, QStringList());
    QCOMPARE(view_.Pixels(), before);
  }

  // Shows the window with the focus and plays one press, to the end of the game or not; `shown`
  // is then the server's picture, once the board above the buttons is the window's own.
  void ShowAndPlay(Form1& form, bool finish, QByteArray& shown) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 1.0);  // the pixels read from the server are logical ones
    // The manager may hold the focus back from a new window; asked as a pager asks, it gives it.
    manager_.Activate(static_cast<xcb_window_t>(form.winId()));
    QVERIFY(QTest::qWaitForWindowActive(&form, kManagerMs));
    view_.Watch(static_cast<xcb_window_t>(form.winId()));
    if (finish) {
      FinishGame(form);
      QCOMPARE(view_.seen, EndOfGameBeeps());
    } else {
      form.Events().MouseDown(1, 0, 960, 700);
      QCOMPARE(view_.seen, QStringList());
    }
    view_.seen.clear();
    const QImage& picture = form.Picture();
    auto showsPicture = [&] {
      const QByteArray pixels = view_.Pixels();
      if (pixels.size() != qsizetype{picture.width()} * picture.height() * 4) return false;
      const auto* server = reinterpret_cast<const quint32*>(pixels.constData());
      for (int y = 0; y < kNewGameButton.y1 / 15; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
          if (((server[y * picture.width() + x] ^ line[x]) & 0xffffffU) != 0) return false;
        }
      }
      return true;
    };
    QVERIFY2(QTest::qWaitFor(showsPicture), "the server does not show the window's picture");
    shown = view_.Pixels();
  }

  ManagerClient manager_;
  ServerView view_;
  SoundHere sound_{view_};
};

}  // namespace
}  // namespace vexa

QTEST_MAIN(vexa::OpenboxWindowTest)
#include "openbox_window_test.moc"
