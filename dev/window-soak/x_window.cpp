// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "x_window.h"

#include <poll.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/monotonic_ms.h"
#include "common/wm_ping.h"

namespace vexa::window_soak {

namespace {

double NowMs() { return MonotonicMs(); }

// xcb's replies are malloc'ed; each is freed when its holder goes.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

constexpr std::uint32_t kEscapeKeysym = 0xff1b;

}  // namespace

XWindow::XWindow(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root) {}

XWindow::~XWindow() { xcb_disconnect(connection_); }

xcb_atom_t XWindow::Atom(const char* name) {
  auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool XWindow::Open(std::string& error) {
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
  if (damage == nullptr || damage->present == 0) return error = "the X server has no DAMAGE extension", false;
  if (xtest == nullptr || xtest->present == 0) return error = "the X server has no XTEST extension", false;
  damageNotify_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
  Own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
  protocols_ = Atom("WM_PROTOCOLS");
  ping_ = Atom("_NET_WM_PING");
  wmState_ = Atom("_NET_WM_STATE");
  // The answer to a ping is sent to the root window for its structure and substructure listeners.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
  return true;
}

std::unique_ptr<XWindow> XWindow::Find(pid_t pid, double timeoutMs, std::string& error) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    error = "cannot open the display";
    return nullptr;
  }
  std::unique_ptr<XWindow> x(new XWindow(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root));
  if (!x->Open(error)) return nullptr;

  const xcb_atom_t clientList = x->Atom("_NET_CLIENT_LIST"), wmPid = x->Atom("_NET_WM_PID");
  const double deadline = NowMs() + timeoutMs;
  while (x->window_ == 0) {
    if (NowMs() > deadline) {
      error = "no window of the program is managed after " + std::to_string(static_cast<int>(timeoutMs)) + " ms";
      return nullptr;
    }
    auto list = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, x->root_, clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr));
    const int count = list ? xcb_get_property_value_length(list.get()) / 4 : 0;
    const auto* windows = list ? static_cast<const xcb_window_t*>(xcb_get_property_value(list.get())) : nullptr;
    for (int i = 0; i < count && x->window_ == 0; ++i) {
      auto owner = Own(xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, windows[i], wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
      auto attributes =
          Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, windows[i]), nullptr));
      if (owner && xcb_get_property_value_length(owner.get()) == 4 &&
          *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) == static_cast<std::uint32_t>(pid) &&
          attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
        x->window_ = windows[i];
      }
    }
    if (x->window_ == 0) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
      // The client list changes when the manager takes the window on; it is read again shortly.
      pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
      poll(&fd, 1, 10);
    }
  }

  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, x->window_, XCB_CW_EVENT_MASK, &mask);
  x->damage_ = xcb_generate_id(connection);
  xcb_damage_create(connection, x->damage_, x->window_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(connection);
  return x;
}

void XWindow::Handle(xcb_generic_event_t* event) {
  const std::uint8_t type = event->response_type & 0x7f;
  if (type == damageNotify_) {
    const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (notify->drawable == window_) {
      damaged_ = true;
      // Empties the damage, so that the next drawing reports again.
      xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
      xcb_flush(connection_);
    }
  } else if (type == XCB_CLIENT_MESSAGE) {
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (IsPingAnswer(*message, root_, protocols_, ping_, pingSent_) && message->data.data32[2] == window_) {
      pingAnswered_ = pingSent_;
    }
  } else if (type == XCB_PROPERTY_NOTIFY) {
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == window_ && notify->atom == wmState_) ++managerAnswers_;
  } else if (type == XCB_DESTROY_NOTIFY) {
    gone_ = gone_ || reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_;
  } else if (type == XCB_UNMAP_NOTIFY) {
    if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_) {
      unmapped_ = true;
      gone_ = gone_ || !unmapExpected_;
    }
  }
}

template <typename Done>
bool XWindow::WaitUntil(double deadline, Done done) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      Handle(event);
      std::free(event);
    }
    if (done()) return true;
    if (xcb_connection_has_error(connection_) != 0) return false;
    const double left = deadline - NowMs();
    if (left <= 0) return false;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left) + 1);
  }
}

void XWindow::AskManager(xcb_window_t window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = type;
  std::copy(data.begin(), data.end(), request.data.data32);
  xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection_);
}

bool XWindow::ManagerRoundTrip(double timeoutMs, std::string& error) {
  // A request to add no state at all: the manager changes nothing and writes the window's
  // state hint afresh, which the server reports as a change of the property. 1 is
  // _NET_WM_STATE_ADD, and 2 says it comes from a pager-like tool.
  AskManager(window_, wmState_, {1, 0, 0, 2, 0});
  const std::uint32_t expected = managerAnswers_ + 1;
  if (WaitUntil(NowMs() + timeoutMs, [&] { return gone_ || managerAnswers_ >= expected; })) return true;
  error = "the window manager did not answer within " + std::to_string(static_cast<int>(timeoutMs)) + " ms";
  return false;
}

bool XWindow::Ping(double timeoutMs, std::string& error) {
  SendPing(connection_, window_, protocols_, ping_, ++pingSent_);
  if (WaitUntil(NowMs() + timeoutMs, [this] { return gone_ || pingAnswered_ == pingSent_; })) return true;
  error = "the window did not answer a ping within " + std::to_string(static_cast<int>(timeoutMs)) + " ms";
  return false;
}

bool XWindow::Settle(double quietMs, double timeoutMs, std::string& error) {
  // The window manager takes a press on the window first, in the grab it keeps for
  // click-to-focus, and replays it to the window once it has handled it. It handles what the
  // server sends it in order, and the press went to it before this request: once the request
  // is answered, the press is in the window's queue.
  if (!ManagerRoundTrip(timeoutMs, error)) return false;
  // Qt answers a ping on its main thread as it reads the ping from the server, but hands a
  // pointer event read in the same batch to the widgets a pass of the event loop later. So the
  // answers are only trusted after three pings, which take at least as many passes, the last
  // one with no drawing while it went round; the paint the handler asked for may come later
  // still, which the quiet wait lets in.
  constexpr int kMostRounds = 1000;  // a picture still changing after this many is a fault
  for (int rounds = 1;; ++rounds) {
    if (rounds > kMostRounds) return error = "the window's picture keeps changing", false;
    damaged_ = false;
    if (!Ping(std::min(timeoutMs, pingLimitMs_), error)) return false;
    if (gone_) return error = "the window went away", false;
    if (rounds < 3 || damaged_) continue;
    WaitUntil(NowMs() + quietMs, [this] { return damaged_; });
    if (!damaged_) return true;
  }
}

bool XWindow::DamagedSinceSettle() {
  damaged_ = false;
  WaitUntil(0, [] { return false; });
  return damaged_;
}

std::optional<Pixels> XWindow::Grab(std::string& error) {
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
  if (!geometry) return error = "the window has no geometry", std::nullopt;
  auto image = Own(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0, geometry->width, geometry->height, ~0U),
      nullptr));
  if (!image) return error = "the server gave no image of the window", std::nullopt;
  Pixels pixels;
  pixels.width = geometry->width;
  pixels.height = geometry->height;
  const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
  if (image->depth != 24 || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != count * 4) {
    return error = "the window's image is not 24-bit colour in 32-bit pixels", std::nullopt;
  }
  pixels.rgb.resize(count);
  std::memcpy(pixels.rgb.data(), xcb_get_image_data(image.get()), count * 4);
  for (std::uint32_t& p : pixels.rgb) p &= 0xffffff;
  return pixels;
}

void XWindow::Click(int x, int y, int button) {
  auto at = Own(xcb_translate_coordinates_reply(
      connection_,
      xcb_translate_coordinates(connection_, window_, root_, static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y)),
      nullptr));
  if (!at) return;
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, at->dst_x, at->dst_y, 0);
  for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
    xcb_test_fake_input(connection_, type, static_cast<std::uint8_t>(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  xcb_flush(connection_);
}

bool XWindow::Focus(double timeoutMs, std::string& error) {
  // Asked for by a pager-like tool (2), which managers always honour.
  AskManager(window_, Atom("_NET_ACTIVE_WINDOW"), {2, 0, 0, 0, 0});
  const double deadline = NowMs() + timeoutMs;
  for (;;) {
    auto focus = Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (focus && focus->focus == window_) return true;
    if (NowMs() > deadline) return error = "the window did not get the keyboard focus", false;
    WaitUntil(NowMs() + 10, [] { return false; });
  }
}

bool XWindow::TypeEscape(std::string& error) { return TypeKey(kEscapeKeysym, error); }

bool XWindow::Minimise(double timeoutMs, std::string& error) {
  unmapExpected_ = true;
  unmapped_ = false;
  AskManager(window_, Atom("WM_CHANGE_STATE"), {3, 0, 0, 0, 0});  // IconicState
  if (WaitUntil(NowMs() + timeoutMs, [this] { return unmapped_; })) return true;
  return error = "the window manager did not minimise the window", false;
}

bool XWindow::Restore(double timeoutMs, std::string& error) {
  if (!Focus(timeoutMs, error)) return false;
  unmapExpected_ = false;
  unmapped_ = false;
  // Viewable: mapped, and the manager's frame around it too.
  const double deadline = NowMs() + timeoutMs;
  for (;;) {
    auto attributes =
        Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window_), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return true;
    if (NowMs() > deadline) return error = "the window was not shown again", false;
    WaitUntil(NowMs() + 10, [] { return false; });
  }
}

bool XWindow::OpenOther(int dx, int dy, int growBy, bool overrideRedirect, std::string& error) {
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
  auto at = Own(xcb_translate_coordinates_reply(connection_,
                                                xcb_translate_coordinates(connection_, window_, root_, 0, 0), nullptr));
  if (!geometry || !at) return error = "the window has no geometry", false;
  other_ = xcb_generate_id(connection_);
  const std::uint32_t values[] = {0x808080, overrideRedirect ? 1U : 0U};  // a grey background
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, other_, root_, static_cast<std::int16_t>(at->dst_x + dx),
                    static_cast<std::int16_t>(at->dst_y + dy), static_cast<std::uint16_t>(geometry->width + growBy),
                    static_cast<std::uint16_t>(geometry->height + growBy), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(connection_, other_);
  // Shown once the server has answered a request made after it.
  auto sync = Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  if (!sync) return error = "the X server did not answer", false;
  return true;
}

bool XWindow::Cover(std::string& error) { return OpenOther(-10, -10, 20, true, error); }

bool XWindow::TakeFocusBeside(double timeoutMs, std::string& error) {
  if (!OpenOther(340, 0, 0, false, error)) return false;
  // The manager gives a new window the focus; asked as a pager asks, it surely does.
  const xcb_atom_t activate = Atom("_NET_ACTIVE_WINDOW");
  const double deadline = NowMs() + timeoutMs;
  for (;;) {
    AskManager(other_, activate, {2, 0, 0, 0, 0});
    auto focus = Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (focus && focus->focus != window_ && focus->focus != XCB_NONE && focus->focus != root_) return true;
    if (NowMs() > deadline) return error = "the window beside did not take the focus", false;
    WaitUntil(NowMs() + 20, [] { return false; });
  }
}

void XWindow::Withdraw() {
  if (other_ == 0) return;
  xcb_destroy_window(connection_, other_);
  xcb_flush(connection_);
  other_ = 0;
}

bool XWindow::TypeKey(std::uint32_t keysym, std::string& error) {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const int keycodes = setup->max_keycode - setup->min_keycode + 1;
  auto map = Own(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(keycodes)),
      nullptr));
  if (!map) return error = "the server gave no keyboard map", false;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
  const int perKeycode = map->keysyms_per_keycode;
  for (int code = 0; code < keycodes; ++code) {
    if (keysyms[static_cast<std::ptrdiff_t>(code) * perKeycode] != keysym) continue;
    const auto keycode = static_cast<std::uint8_t>(setup->min_keycode + code);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return true;
  }
  return error = "no key of the keyboard map types keysym " + std::to_string(keysym), false;
}

}  // namespace vexa::window_soak
