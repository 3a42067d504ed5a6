// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa-ping-watch WINDOW [INTERVAL_MS]: asks the X window WINDOW (its id, decimal or 0x...) if
// it is alive, as a window manager does, with _NET_WM_PING, one ping at a time, INTERVAL_MS
// (20) after the last answer, until SIGTERM or SIGINT or the window goes; then prints one line
//   pings=N longest_ms=M
// where M is the longest time a ping waited for its answer, the one still waiting included. A
// program answers on its main thread, so M is the longest the window's thread was held.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "common/monotonic_ms.h"
#include "common/wm_ping.h"

namespace {

using vexa::MonotonicMs;

volatile std::sig_atomic_t stopped = 0;
void Stop(int /*signal*/) { stopped = 1; }

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: vexa-ping-watch WINDOW [INTERVAL_MS]\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const double interval = argc == 3 ? std::atof(argv[2]) : 20;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0 || window == 0) {
    std::fprintf(stderr, "vexa-ping-watch: no X display, or no window given\n");
    return 2;
  }
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS"), ping = Atom(connection, "_NET_WM_PING");
  // Qt sends the answer to the root window for its structure listeners (a window manager's
  // substructure redirection too); the window's destruction comes to its own.
  const std::uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  const std::uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &windowMask);

  std::uint32_t sent = 0, answered = 0;
  double sentAt = 0, nextAt = MonotonicMs(), longest = 0;
  bool gone = false;
  while (stopped == 0 && !gone) {
    const double now = MonotonicMs();
    if (answered == sent && now >= nextAt) {
      vexa::SendPing(connection, window, protocols, ping, ++sent);
      sentAt = now;
    }
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&fd, 1, 5);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CLIENT_MESSAGE) {
        const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (vexa::IsPingAnswer(*reply, root, protocols, ping, sent) && answered != sent) {
          answered = sent;
          const double took = MonotonicMs() - sentAt;
          longest = took > longest ? took : longest;
          nextAt = MonotonicMs() + interval;
        }
      } else if (type == XCB_DESTROY_NOTIFY &&
                 reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window) {
        gone = true;
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection) != 0) break;
  }
  if (answered != sent && !gone) longest = std::max(longest, MonotonicMs() - sentAt);
  std::printf("pings=%u longest_ms=%.0f\n", answered, longest);
  xcb_disconnect(connection);
  return 0;
}
