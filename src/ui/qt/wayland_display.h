// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

struct wl_display;

namespace vexa {

// Qt's own connection to the Wayland compositor; null when the window is not on Wayland.
wl_display* QtWaylandDisplay();

}  // namespace vexa
