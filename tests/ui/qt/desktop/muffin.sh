#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# muffin, Cinnamon's window manager, alone on the screen. It aborts at start without the
# settings schemas of cinnamon-settings-daemon, which it only recommends (tools/setup installs
# them), and muffin 6 (Debian 13) without a session type it supports, which a session of X says.
source "$desktop_here/x_desktop.sh"
muffin_start() { XDG_SESSION_TYPE=x11 x_start_manager muffin muffin --replace; }
x_desktop_verbs muffin
