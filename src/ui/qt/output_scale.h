// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QRect>

namespace vexa {

// The scale at which the Wayland compositor shows the output whose logical geometry (as
// xdg-output gives it, and Qt's QScreen with it) is the one given: the output's current mode
// over its logical size, 1.25 for a 1280 x 960 mode shown as 1024 x 768. Asked on a
// connection of its own to the compositor Qt is on (WAYLAND_DISPLAY), in two round trips. 0
// where the window is not on Wayland, the compositor offers no xdg-output, or no output has
// that geometry. Built for Qt older than 6.5 only.
double CompositorScale(const QRect& logicalGeometry);

}  // namespace vexa
