#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# A private desktop for the window's tests, sourced by them: a scratch home and runtime folder,
# an X server, a session bus and a window manager, each started on demand and all ended, with
# the scratch folder, when the sourcing script exits. Nothing of the caller's own session is
# used: every variable that points a client at a server is set here or cleared.
#
#   source session.sh
#   session_start_x            # Xvfb; exports DISPLAY
#   session_start_bus          # dbus-daemon; exports DBUS_SESSION_BUS_ADDRESS
#   session_start_openbox      # openbox, returns once it manages the screen
#   session_track PID          # ends PID with the session too
#   session_skip WHY           # prints why and exits with the skip status (77)

session_dir=$(mktemp -d)
session_pids=()
session_end() {
  local pid
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do kill "${session_pids[i]}" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$session_dir"
}
trap session_end EXIT

export HOME=$session_dir/home XDG_CONFIG_HOME=$session_dir/home/.config XDG_RUNTIME_DIR=$session_dir/run
export XDG_DATA_HOME=$session_dir/home/.local/share XDG_CACHE_HOME=$session_dir/home/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS PULSE_SERVER PIPEWIRE_REMOTE XAUTHORITY SESSION_MANAGER

session_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

session_skip() {
  echo "SKIPPED: $*"
  exit 77
}

session_track() { session_pids+=("$@"); }

# session_wait SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or time is up.
session_wait() {
  local tries=$(($1 * 20))
  shift
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

session_start_x() {
  command -v Xvfb >/dev/null || session_skip "Xvfb is not installed"
  # -noreset and a client that stays connected keep the server from resetting between the
  # short-lived clients of a test.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$session_dir/display" \
    2>"$session_dir/xvfb.log" &
  session_track $!
  session_wait 10 test -s "$session_dir/display" || session_fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
  export DISPLAY=":$(cat "$session_dir/display")"
  xdotool sleep 100000 &
  session_track $!
}

session_start_bus() {
  command -v dbus-daemon >/dev/null || session_skip "dbus-daemon is not installed"
  local address
  address=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 3>"$session_dir/bus.pid" \
    --address="unix:path=$XDG_RUNTIME_DIR/bus") || session_fail "the session bus did not start"
  session_track "$(cat "$session_dir/bus.pid")"
  export DBUS_SESSION_BUS_ADDRESS=$address
}

# A window manager owns the screen once the root window names its check window.
session_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

session_start_openbox() {
  command -v openbox >/dev/null || session_skip "openbox is not installed"
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_track $!
  session_wait 10 session_wm_ready || session_fail "openbox did not take the screen: $(cat "$session_dir/openbox.log")"
}

# The built program's window, seen from outside as a user's screen shows it.
#
#   session_start_vexa PROGRAM [ARGS...]  # starts it; sets session_vexa (pid), session_window (id)
#   session_shoot                         # the window's client area now, as the server shows it
#   session_pixels X,Y...                 # the colour of each point of the last shot, RRGGBB
#   session_drawn_edges                   # how many of the 24 edge bars the last shot shows
#   session_board_shown                   # shoots; true once the lattice is on the screen

session_start_vexa() {
  local tool
  for tool in xdotool import convert xwininfo; do
    command -v "$tool" >/dev/null || session_skip "$tool is not installed"
  done
  "$@" 2>"$session_dir/vexa.log" &
  session_vexa=$!
  session_track "$session_vexa"
  session_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexa$' | head -n 1) ||
    session_fail "no window appeared: $(cat "$session_dir/vexa.log")"
}

session_shoot() { import -window "$session_window" "$session_dir/shot.png"; }

session_pixels() {
  local format="" point
  for point in "$@"; do format+="%[hex:p{$point}]\n"; done
  convert "$session_dir/shot.png" -format "$format" info:
}

# Each bar is probed off the lattice line that runs through it, where only a drawn bar is black.
session_drawn_edges() {
  local points=() a i
  for a in 0 1 2 3; do
    for i in 0 1 2; do points+=("$(((960 + 1290 * i) / 15)),$(((640 + 1200 * a) / 15))"); done
  done
  for a in 0 1 2 3; do
    for i in 0 1 2; do points+=("$(((250 + 1290 * a) / 15)),$(((1300 + 1200 * i) / 15))"); done
  done
  session_pixels "${points[@]}" | grep -c '^000000$' || true
}

session_board_shown() { session_shoot && [ "$(session_pixels 30,46)" = 000000 ]; }
