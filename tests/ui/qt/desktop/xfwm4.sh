#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# xfwm4, Xfce's window manager, alone on the screen, its compositor off as on Xvfb it has no
# screen to composite for.
source "$desktop_here/x_desktop.sh"
xfwm4_start() { x_start_manager xfwm4 xfwm4 --replace --compositor=off; }
x_desktop_verbs xfwm4
