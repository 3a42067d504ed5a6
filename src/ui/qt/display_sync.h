// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QWindow>

namespace vexa {

// The display server that confirmed a round trip.
enum class DisplaySync { kNone, kX11, kWayland };

// Returns once the display server has handled every request the application has sent so far,
// so that a picture already flushed is on the screen. kNone where there is no such server (the
// offscreen platform) or the round trip could not be made; then it returns at once.
DisplaySync SyncWithDisplay();

// Whether the server shows the whole of window id: on X, mapped and viewable and wholly inside
// each ancestor below the root (a frame still growing, as in a manager's restore animation, cuts
// it off). True where there is no X server to ask.
bool WhollyShown(WId id);

}  // namespace vexa
