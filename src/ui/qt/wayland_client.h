// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <wayland-client-core.h>

namespace vexa {

// The functions of libwayland-client that the window uses on Qt's connection. The library is
// the one Qt's Wayland plugin has loaded: it is looked up, not linked, so that a start on X
// does not load it.
struct WaylandClient {
  decltype(&wl_display_connect) connect = nullptr;
  decltype(&wl_display_disconnect) disconnect = nullptr;
  decltype(&wl_display_roundtrip) roundTrip = nullptr;
  decltype(&wl_display_create_queue) createQueue = nullptr;
  decltype(&wl_display_roundtrip_queue) roundTripQueue = nullptr;
  decltype(&wl_event_queue_destroy) destroyQueue = nullptr;
  decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
  decltype(&wl_proxy_wrapper_destroy) destroyWrapper = nullptr;
  decltype(&wl_proxy_set_queue) setQueue = nullptr;
  decltype(&wl_proxy_marshal_constructor) marshalConstructor = nullptr;
  decltype(&wl_proxy_add_listener) addListener = nullptr;
  decltype(&wl_proxy_destroy) destroyProxy = nullptr;
  const wl_interface* registryInterface = nullptr;
};

// Qt's connection with the library's functions; null when the window is not on Wayland.
struct QtWayland {
  wl_display* display;
  const WaylandClient* client;
};
const QtWayland* QtWaylandConnection();

// Whether the compositor offers the global of that interface (a round trip on a queue of its
// own). False where the window is not on Wayland.
bool WaylandOffers(const char* interface);

}  // namespace vexa
