// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// Qt 6.5 and later: the Wayland connection from Qt's public native interface.
#include "wayland_display.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

namespace vexa {

wl_display* QtWaylandDisplay() {
#if QT_CONFIG(wayland)
  const auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
  return wayland == nullptr ? nullptr : wayland->display();
#else
  return nullptr;  // a Qt built without Wayland
#endif
}

}  // namespace vexa
