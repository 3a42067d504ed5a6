#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa as a native Wayland client of a private weston: once with the platform named,
# once with Qt left to choose (no X display at all, and beside an X server as on a Wayland
# desktop with XWayland). Each time its toplevel is titled "Vexa", a screenshot shows the
# banner, the empty lattice and both buttons, it has loaded no OpenGL, and SIGTERM ends it at
# once. The headless compositor has no input device, so nothing is pressed here.
#
#   wayland_window_test.sh VEXA SCREENSHOT_PROBE
set -euo pipefail
vexa=$1
probe=$2
source "$(dirname "$0")/session.sh"
session_need_qt_wayland
session_start_weston
work=$session_dir/wayland-test
mkdir "$work"

# what the probe prints for the window as it opens
expected="banner=yes lattice=yes bars=0 edges=000000000000000000000000 new-game=yes pass=yes marks=........."

# The screen, shot into check_case's $shot: showing the window as expected (into $seen), or
# showing no window of the game.
shows_expected() {
  session_screenshot "$shot"
  seen=$("$probe" "$shot") || true
  [[ $seen == *"$expected" ]]
}
shows_none() { session_screenshot "$shot" && ! "$probe" "$shot" >/dev/null; }

# check_case NAME ENV...: starts vexa with the given environment (and WAYLAND_DEBUG to log its
# requests), checks its window and ends it with SIGTERM.
check_case() {
  local name=$1 log=$work/$1.log shot=$work/$1.png seen='' pid started status
  shift
  env "$@" WAYLAND_DEBUG=1 "$vexa" 2>"$log" &
  pid=$!
  session_track "$pid"
  # libwayland names an object xdg_toplevel@15 before 1.23 and xdg_toplevel#15 since.
  session_wait 10 grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Vexa")' "$log" ||
    session_fail "$name: no Wayland toplevel titled Vexa: $(grep -v '^\[' "$log" | head -n 20)"
  session_wait 10 shows_expected || true
  [[ $seen == *"$expected" ]] || session_fail "$name: the screen shows '$seen', not '$expected'"
  kill -0 "$pid" 2>/dev/null || session_fail "$name: vexa ended by itself"
  # The window is painted in memory and draws its own frame here: Qt loads no OpenGL buffer
  # integration for it (nor, through it, EGL's driver), which Qt 6.4 would, to ask whether it
  # could draw a frame: some 30 ms and 50 MiB of the start.
  if grep -q -e '/wayland-graphics-integration-client/' -e '/libEGL_mesa' "/proc/$pid/maps"; then
    session_fail "$name: vexa loaded Qt's OpenGL buffer integration, which it never uses"
  fi
  if [ -n "${DISPLAY:-}" ] && xdotool search --name '^Vexa$' >/dev/null 2>&1; then
    session_fail "$name: a window opened on the X server too"
  fi
  started=$(date +%s%N)
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  local ms=$((($(date +%s%N) - started) / 1000000))
  ((status == 143)) || session_fail "$name: vexa ended with status $status after SIGTERM, not by the signal"
  ((ms < 1000)) || session_fail "$name: vexa took $ms ms to end after SIGTERM"
  # Nothing but the protocol log: no warning from Qt, about the window's placement or else.
  if grep -v '^\[' "$log" | grep -q .; then session_fail "$name: vexa wrote: $(grep -v '^\[' "$log" | head -n 5)"; fi
  # The compositor lets the window go with its client.
  session_wait 10 shows_none || true
  "$probe" "$shot" >/dev/null && session_fail "$name: the window stayed on the screen after vexa ended"
  echo "$name: ${seen%% banner*}, $expected; ended by SIGTERM in $ms ms"
}

check_case platform-named QT_QPA_PLATFORM=wayland
check_case chosen-without-x -u QT_QPA_PLATFORM
session_start_x
check_case chosen-beside-x -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland
echo "wayland window: native in every case"
