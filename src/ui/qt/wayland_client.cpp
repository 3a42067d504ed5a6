// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "wayland_client.h"

#include <dlfcn.h>
#include <wayland-client-protocol.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "wayland_display.h"

namespace vexa {

namespace {

// Looks up one symbol and casts it to the type of the member it fills. False when the library
// lacks it, which ends the chain in LoadClient.
template <typename F>
bool Find(void* library, F& function, const char* name) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// RTLD_NOLOAD yields a handle only if the library is already in the process: a display made by Qt
// must be used with the same copy of the library. The result is complete or empty, never partly
// filled.
std::optional<WaylandClient> LoadClient() {
  // Kept open: Qt's plugin holds the library for the whole run anyway.
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (library == nullptr) return std::nullopt;
  WaylandClient client;
  client.registryInterface = static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
  if (!Find(library, client.connect, "wl_display_connect") ||
      !Find(library, client.disconnect, "wl_display_disconnect") ||
      !Find(library, client.roundTrip, "wl_display_roundtrip") ||
      !Find(library, client.createQueue, "wl_display_create_queue") ||
      !Find(library, client.roundTripQueue, "wl_display_roundtrip_queue") ||
      !Find(library, client.destroyQueue, "wl_event_queue_destroy") ||
      !Find(library, client.createWrapper, "wl_proxy_create_wrapper") ||
      !Find(library, client.destroyWrapper, "wl_proxy_wrapper_destroy") ||
      !Find(library, client.setQueue, "wl_proxy_set_queue") ||
      !Find(library, client.marshalConstructor, "wl_proxy_marshal_constructor") ||
      !Find(library, client.addListener, "wl_proxy_add_listener") ||
      !Find(library, client.destroyProxy, "wl_proxy_destroy") || client.registryInterface == nullptr) {
    return std::nullopt;
  }
  return client;
}

// Data of the registry listener; interface is borrowed from the caller of WaylandOffers for the
// length of the call.
struct Search {
  const char* interface;
  bool found = false;
};

// Runs for each global announced. A match is never unset by the globals after it.
void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
              std::uint32_t /*version*/) {
  auto* search = static_cast<Search*>(data);
  if (std::strcmp(interface, search->interface) == 0) search->found = true;
}

void OnGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

}  // namespace

// Both statics are set at the first call and kept for the run: if QtWaylandDisplay gives null
// then, the answer stays null. The client comes first, as the connection points into it.
const QtWayland* QtWaylandConnection() {
  static const std::optional<WaylandClient> client = QtWaylandDisplay() == nullptr ? std::nullopt : LoadClient();
  // The display is set only together with the client, so a caller who gets a connection can use
  // both unchecked.
  static const QtWayland connection{client ? QtWaylandDisplay() : nullptr, client ? &*client : nullptr};
  return connection.display == nullptr ? nullptr : &connection;
}

// False also where the question cannot be put: off Wayland, or when the queue, wrapper or registry
// cannot be made.
bool WaylandOffers(const char* interface) {
  const QtWayland* wayland = QtWaylandConnection();
  if (wayland == nullptr) return false;
  const WaylandClient& wl = *wayland->client;
  wl_event_queue* queue = wl.createQueue(wayland->display);
  if (queue == nullptr) return false;
  // The registry is made through a wrapper of the display on this queue, so that its events
  // are dispatched here and none of Qt's own is handled out of turn.
  auto* wrapper = static_cast<wl_display*>(wl.createWrapper(wayland->display));
  Search search{interface};
  if (wrapper != nullptr) {
    // Must precede the registry's creation: a new proxy takes the queue of the one it is made
    // from.
    wl.setQueue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_proxy* registry = wl.marshalConstructor(reinterpret_cast<wl_proxy*>(wrapper), WL_DISPLAY_GET_REGISTRY,
                                               wl.registryInterface, nullptr);
    if (registry != nullptr) {
      static const wl_registry_listener listener{OnGlobal, OnGlobalRemoved};
      wl.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)), &search);
      // Blocks until the compositor has answered, by which time the existing globals have been
      // announced.
      wl.roundTripQueue(wayland->display, queue);
      wl.destroyProxy(registry);
    }
    // The registry, then the wrapper, then the queue: a queue must outlive the proxies attached to
    // it.
    wl.destroyWrapper(wrapper);
  }
  wl.destroyQueue(queue);
  return search.found;
}

}  // namespace vexa
