// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// Qt 6.4 only: it has no public interface to its Wayland connection, so the platform
// integration hands out its wl_display by name through Qt's private platform interface. Built
// only where Qt is older than 6.5 (Debian 12), which keeps that interface's ABI stable.
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>

#include "wayland_display.h"

namespace vexa {

wl_display* QtWaylandDisplay() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
}

}  // namespace vexa
