// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// The window manager's question "are you alive?" (_NET_WM_PING), as the developer programs ask
// it of a window: sent to the window itself; its owner answers on its main thread by sending the
// message back to the root window, for the root's structure listeners.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace vexa {

// Sends ping number serial to window; the answer carries serial back in data32[1].
inline void SendPing(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t ping,
                     std::uint32_t serial) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols;
  message.data.data32[0] = ping;
  message.data.data32[1] = serial;  // the timestamp field
  message.data.data32[2] = window;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// Whether event is the answer to ping number serial.
inline bool IsPingAnswer(const xcb_client_message_event_t& event, xcb_window_t root, xcb_atom_t protocols,
                         xcb_atom_t ping, std::uint32_t serial) {
  return event.window == root && event.type == protocols && event.data.data32[0] == ping &&
         event.data.data32[1] == serial;
}

}  // namespace vexa
