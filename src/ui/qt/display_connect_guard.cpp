// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "display_connect_guard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace vexa {

namespace {

// A message of Qt's held for later; the context's strings are copied, as Qt owns them.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

bool DisplayReachable();

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

void HandOnHeld() {
  qInstallMessageHandler(previousHandler);
  holding = false;
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                     OrNull(message.category));
    previousHandler(message.type, context, message.text);
  }
  held.clear();
}

std::string Described(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? std::string(variable) + " unset" : std::string(variable) + "=\"" + value + "\"";
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                  context.category ? context.category : "", context.line, text});
  if (type != QtFatalMsg) return;
  std::fflush(stdout);
  if (!DisplayReachable()) {
    std::fprintf(stderr,
                 "vexa: cannot open the window: no X11 or Wayland display can be reached (%s, %s); "
                 "run it in a desktop session\n",
                 Described("DISPLAY").c_str(), Described("WAYLAND_DISPLAY").c_str());
  } else {
    HandOnHeld();
  }
  std::fflush(stderr);
  // Qt is half constructed: nothing may run on the way out.
  std::_Exit(1);
}

bool X11Reachable() {
  if (std::getenv("DISPLAY") == nullptr) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached;
}

// As libwayland finds the compositor: WAYLAND_DISPLAY, a socket's path or its name in
// XDG_RUNTIME_DIR.
bool WaylandReachable() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  std::string path = name;
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return reached;
}

// Whether an X server at DISPLAY or a Wayland compositor at WAYLAND_DISPLAY answers a connection.
bool DisplayReachable() { return WaylandReachable() || X11Reachable(); }

}  // namespace

DisplayConnectGuard::DisplayConnectGuard() {
  holding = true;
  previousHandler = qInstallMessageHandler(Hold);
}

DisplayConnectGuard::~DisplayConnectGuard() { Connected(); }

void DisplayConnectGuard::Connected() {
  if (holding) HandOnHeld();
}

}  // namespace vexa
