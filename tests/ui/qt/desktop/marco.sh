#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# marco, MATE's window manager, alone on the screen. It aborts at start without the settings
# schemas of mate-settings-daemon-common, which it only recommends (tools/setup installs them).
source "$desktop_here/x_desktop.sh"
marco_start() { x_start_manager marco marco --replace; }
x_desktop_verbs marco
