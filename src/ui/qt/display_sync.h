// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// The display server that confirmed a round trip.
enum class DisplaySync { kNone, kX11, kWayland };

// Returns once the display server has handled every request the application has sent so far,
// so that a picture already flushed is on the screen. kNone where there is no such server (the
// offscreen platform) or the round trip could not be made; then it returns at once.
DisplaySync SyncWithDisplay();

}  // namespace vexa
