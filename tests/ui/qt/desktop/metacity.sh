#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# metacity, GNOME Flashback's window manager, alone on the screen.
source "$desktop_here/x_desktop.sh"
metacity_start() { x_start_manager metacity metacity --replace; }
x_desktop_verbs metacity
