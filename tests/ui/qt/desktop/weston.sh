#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# weston: its headless backend, read from weston-screenshooter. Its desktop shell draws no
# frames: the window draws its own, which is in the size it reports.
desktop_own_frame_weston="weston's desktop shell draws no frames"
desktop_cannot_weston_press="weston's headless backend has no input device"
desktop_cannot_weston_escape=$desktop_cannot_weston_press
desktop_cannot_weston_minimise="weston's desktop shell has no way to minimise a window from outside"
desktop_cannot_weston_restore=$desktop_cannot_weston_minimise
desktop_cannot_weston_away="weston's desktop shell has no workspaces"
# The compositor reports nothing of its windows: only the title the client asked for is known.
desktop_cannot_weston_info_size="weston reports nothing of its windows"
desktop_cannot_weston_info_maximisable=$desktop_cannot_weston_info_size
desktop_cannot_weston_info_minimisable=$desktop_cannot_weston_info_size
desktop_cannot_weston_info_entry=$desktop_cannot_weston_info_size

weston_start() {
  session_need_qt_wayland
  session_start_bus
  session_start_weston
}

weston_open() {
  WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$1" 2>"$session_dir/vexa.log" &
  desktop_vexa=$!
  session_track "$desktop_vexa"
  session_wait 10 grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Vexa")' "$session_dir/vexa.log" ||
    session_fail "no Wayland toplevel titled Vexa"
}

# The title as the client asked for it.
weston_info() {
  echo "title=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_title("[^"]*")' "$session_dir/vexa.log" | tail -n 1 | sed 's/.*("\(.*\)")/\1/')"
}

weston_shoot() { session_screenshot "$1"; }
