// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "output_scale.h"

#include <wayland-client-protocol.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "wayland_client.h"

namespace vexa {

namespace {

// The few messages of wl_output (version 2) and of xdg-output (version 1) read here, described
// as wayland-scanner would: libwayland-client reads each event by them. Not const, as
// wl_message takes them.
const wl_interface* kNoTypes[8] = {};
// Declared ahead of their definitions, since the type table below points at both while the
// manager's requests need that table.
extern const wl_interface kXdgOutputInterface;
extern const wl_interface kOutputInterface;
// One entry for each argument of get_xdg_output ("no"): the new object's interface, then that of
// the output passed in.
const wl_interface* kGetXdgOutputTypes[2] = {&kXdgOutputInterface, &kOutputInterface};

// The position in this table is the event's number on the wire, so the order must stay. A leading
// digit is the version an event came with, and each letter is one argument. The longest, geometry,
// has eight, which is why kNoTypes has eight entries.
const wl_message kOutputEvents[] = {
    {"geometry", "iiiiissi", kNoTypes},
    {"mode", "uiii", kNoTypes},
    {"done", "2", kNoTypes},
    {"scale", "2i", kNoTypes},
};
// No requests are described, so none can be sent on an output; its proxy is only destroyed on the
// client's side.
const wl_interface kOutputInterface = {"wl_output", 2, 0, nullptr, 4, kOutputEvents};

const wl_message kXdgOutputManagerRequests[] = {
    {"destroy", "", kNoTypes},
    {"get_xdg_output", "no", kGetXdgOutputTypes},
};
const wl_interface kXdgOutputManagerInterface = {"zxdg_output_manager_v1", 1, 2, kXdgOutputManagerRequests, 0, nullptr};

const wl_message kXdgOutputRequests[] = {{"destroy", "", kNoTypes}};
const wl_message kXdgOutputEvents[] = {
    {"logical_position", "ii", kNoTypes},
    {"logical_size", "ii", kNoTypes},
    {"done", "", kNoTypes},
};
const wl_interface kXdgOutputInterface = {"zxdg_output_v1", 1, 1, kXdgOutputRequests, 3, kXdgOutputEvents};

// The index of get_xdg_output in kXdgOutputManagerRequests.
constexpr std::uint32_t kGetXdgOutput = 1;

// What the listeners gather about one output. Until its events come, the mode is 0 x 0 and the
// logical rectangle empty, and CompositorScale passes over an empty one.
struct Output {
  std::uint32_t name = 0;
  wl_proxy* output = nullptr;
  wl_proxy* xdgOutput = nullptr;
  int modeWidth = 0, modeHeight = 0;
  QRect logical;
};

// The registry listener's data. It lives on CompositorScale's stack, and so must outlast both
// round trips there.
struct Globals {
  const WaylandClient* wl;
  wl_proxy* registry;
  std::deque<Output> outputs;  // a deque: the listeners hold each entry's address
  wl_proxy* manager = nullptr;
};

void OnGeometry(void*, wl_proxy*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*,
                const char*, std::int32_t) {}
// An output may announce modes it is not using; only the current one counts. Its size is in the
// output's own pixels, before any rotation.
void OnMode(void* data, wl_proxy*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t) {
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto* output = static_cast<Output*>(data);
  output->modeWidth = width;
  output->modeHeight = height;
}
// Does nothing for either listener: the values are read after a round trip, when the events sent
// before its answer have been handled.
void OnDone(void*, wl_proxy*) {}
void OnScale(void*, wl_proxy*, std::int32_t) {}
// libwayland reads a listener as a plain array of functions indexed by event number, so the
// members follow the order of kOutputEvents, one for each. Ignored events need a function too, as
// libwayland aborts on a null one.
struct OutputListener {
  decltype(&OnGeometry) geometry;
  decltype(&OnMode) mode;
  decltype(&OnDone) done;
  decltype(&OnScale) scale;
};
const OutputListener kOutputListener{OnGeometry, OnMode, OnDone, OnScale};

// Moves the rectangle and keeps its size, while OnLogicalSize keeps the corner, so the two events
// may come in either order.
void OnLogicalPosition(void* data, wl_proxy*, std::int32_t x, std::int32_t y) {
  static_cast<Output*>(data)->logical.moveTopLeft(QPoint(x, y));
}
void OnLogicalSize(void* data, wl_proxy*, std::int32_t width, std::int32_t height) {
  QRect& logical = static_cast<Output*>(data)->logical;
  logical.setSize(QSize(width, height));
}
// In the order of kXdgOutputEvents, for the same reason as OutputListener.
struct XdgOutputListener {
  decltype(&OnLogicalPosition) position;
  decltype(&OnLogicalSize) size;
  decltype(&OnDone) done;
};
const XdgOutputListener kXdgOutputListener{OnLogicalPosition, OnLogicalSize, OnDone};

// libwayland keeps the pointers to listener and data without copying what they point at: both must
// live as long as the proxy can receive events.
template <typename Listener>
void Listen(const WaylandClient& wl, wl_proxy* proxy, const Listener& listener, void* data) {
  wl.addListener(proxy, reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener)), data);
}

void OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
  auto* globals = static_cast<Globals*>(data);
  const WaylandClient& wl = *globals->wl;
  // Bound at version 2 even where more is offered: later versions add events that kOutputEvents
  // does not describe. Asking for more than is offered would be a protocol error.
  if (std::strcmp(interface, "wl_output") == 0 && version >= 2) {
    Output& output = globals->outputs.emplace_back();
    output.name = name;
    output.output = wl.marshalConstructor(globals->registry, WL_REGISTRY_BIND, &kOutputInterface, name,
                                          kOutputInterface.name, 2u, nullptr);
    if (output.output != nullptr) Listen(wl, output.output, kOutputListener, &output);
  } else if (std::strcmp(interface, "zxdg_output_manager_v1") == 0 && globals->manager == nullptr) {
    globals->manager = wl.marshalConstructor(globals->registry, WL_REGISTRY_BIND, &kXdgOutputManagerInterface, name,
                                             kXdgOutputManagerInterface.name, 1u, nullptr);
  }
}
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

}  // namespace

double CompositorScale(const QRect& logicalGeometry) {
  // A connection of its own: the outputs bound here must be no objects of Qt's connection, in
  // whose events (wl_surface.enter) Qt would meet them.
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  const QtWayland* qt = QtWaylandConnection();
  if (socket == nullptr || *socket == '\0' || qt == nullptr) return 0;
  // Only the library's functions are borrowed from Qt's side; its display is not touched.
  const WaylandClient& wl = *qt->client;
  wl_display* display = wl.connect(socket);
  if (display == nullptr) return 0;
  double scale = 0;
  Globals globals{&wl,
                  wl.marshalConstructor(reinterpret_cast<wl_proxy*>(display), WL_DISPLAY_GET_REGISTRY,
                                        wl.registryInterface, nullptr),
                  {}};
  if (globals.registry != nullptr) {
    static const wl_registry_listener listener{OnGlobal, OnGlobalRemoved};
    wl.addListener(globals.registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)),
                   &globals);
    wl.roundTrip(display);  // the globals, bound
    // The manager may be announced after some outputs, so the logical geometry is asked for only
    // now that all globals are known.
    if (globals.manager != nullptr) {
      for (Output& output : globals.outputs) {
        if (output.output == nullptr) continue;
        output.xdgOutput =
            wl.marshalConstructor(globals.manager, kGetXdgOutput, &kXdgOutputInterface, nullptr, output.output);
        if (output.xdgOutput != nullptr) Listen(wl, output.xdgOutput, kXdgOutputListener, &output);
      }
      wl.roundTrip(display);  // each output's mode and logical geometry
      // For a 1920 x 1080 mode turned upright and shown as 864 x 1536, the scale is 1920 / 1536 =
      // 1.25; width over width would give 2.22. The first output with the geometry decides. One
      // without a current mode gives 0, the same as no answer.
      for (const Output& output : globals.outputs) {
        // The empty check also keeps the division below from dividing by zero.
        if (output.logical != logicalGeometry || output.logical.isEmpty()) continue;
        // The longer sides, as a rotated output's mode is across its logical size.
        scale = static_cast<double>(std::max(output.modeWidth, output.modeHeight)) /
                std::max(output.logical.width(), output.logical.height());
        break;
      }
    }
    // The objects go with the connection.
    for (const Output& output : globals.outputs) {
      // Proxies are destroyed before the disconnect, since destroying one still uses the display
      // it belongs to.
      if (output.xdgOutput != nullptr) wl.destroyProxy(output.xdgOutput);
      if (output.output != nullptr) wl.destroyProxy(output.output);
    }
    if (globals.manager != nullptr) wl.destroyProxy(globals.manager);
    wl.destroyProxy(globals.registry);
  }
  wl.disconnect(display);
  return scale;
}

}  // namespace vexa
