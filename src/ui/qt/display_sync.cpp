// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "display_sync.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QRect>
#include <cstdlib>
#include <memory>
#include <utility>

#include "wayland_client.h"

namespace vexa {

namespace {

// An xcb reply, freed when it goes.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
  return {reply, &std::free};
}

xcb_connection_t* X11Connection() {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
#else
  return nullptr;  // a Qt built without X11
#endif
}

bool X11RoundTrip() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  // One round trip: its reply comes after the server has handled every request sent before it.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return true;
}

bool WaylandRoundTrip() {
  const QtWayland* wayland = QtWaylandConnection();
  if (wayland == nullptr) return false;
  const WaylandClient& wl = *wayland->client;
  // A wl_display.sync on a queue of its own: the sending flushes the surface's commit with
  // every other pending request, the compositor answers once it has handled them all, and
  // only this queue is dispatched, so none of Qt's own events is handled out of turn.
  wl_event_queue* queue = wl.createQueue(wayland->display);
  if (queue == nullptr) return false;
  const bool done = wl.roundTripQueue(wayland->display, queue) >= 0;
  wl.destroyQueue(queue);
  return done;
}

}  // namespace

DisplaySync SyncWithDisplay() {
  if (X11RoundTrip()) return DisplaySync::kX11;
  if (WaylandRoundTrip()) return DisplaySync::kWayland;
  return DisplaySync::kNone;
}

bool WhollyShown(WId id) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return true;
  auto window = static_cast<xcb_window_t>(id);
  const auto attributes =
      Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
  // Wholly inside each ancestor below the root: a frame still growing, as in a manager's
  // restore animation, cuts the window off. In device pixels, as the server counts.
  auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (geometry == nullptr) return false;
  QRect area(0, 0, geometry->width, geometry->height);
  while (true) {
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (tree == nullptr) return false;
    if (tree->parent == tree->root) return true;
    area.translate(geometry->x + geometry->border_width, geometry->y + geometry->border_width);
    auto parent = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, tree->parent), nullptr));
    if (parent == nullptr || !QRect(0, 0, parent->width, parent->height).contains(area)) return false;
    window = tree->parent;
    geometry = std::move(parent);
  }
}

}  // namespace vexa
