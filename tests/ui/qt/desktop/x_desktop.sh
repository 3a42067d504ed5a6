#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The verbs of desktops.sh for a window manager on Xvfb, driven as EWMH lets any pager drive
# it: XTest (xdotool) for input, the root window read with xwd (ImageMagick's import, told to
# be silent: it rings the X bell otherwise, which some managers sound through the sound server,
# where a test that counts tones would hear it). Sourced by the file of each window manager,
# which defines NAME_start and calls x_desktop_verbs NAME.

desktop_on_x=yes
x_desktop_window=

x_open() {
  "$1" 2>"$session_dir/vexa.log" &
  desktop_vexa=$!
  session_track "$desktop_vexa"
  x_desktop_window=$(x_window_of "$desktop_vexa") || session_fail "no window appeared: $(cat "$session_dir/vexa.log")"
}

x_info() {
  local actions
  x_window_info "$x_desktop_window"
  actions=$(xprop -id "$x_desktop_window" _NET_WM_ALLOWED_ACTIONS)
  if grep -q MAXIMIZE <<<"$actions"; then echo maximisable=true; else echo maximisable=false; fi
  if grep -q MINIMIZE <<<"$actions"; then echo minimisable=true; else echo minimisable=false; fi
}

x_shoot() { import -silent -window root "$1"; }
x_shoot_area() { import -silent -window root -crop "$4x$5+$2+$3" +repage "$1"; }
x_press_screen() { xdotool mousemove "$1" "$2" click 1; }
x_escape() { xdotool windowfocus --sync "$x_desktop_window" key Escape 2>/dev/null; }
x_minimise() { xdotool windowminimize --sync "$x_desktop_window"; }
x_restore() { xdotool windowactivate --sync "$x_desktop_window"; }

# x_desktop_verbs NAME: NAME's verbs are these.
x_desktop_verbs() {
  local verb
  eval "desktop_cannot_${1}_away='the checks switch no desktops of an X window manager yet: minimising is its hiding checked'"
  for verb in open info shoot shoot_area press_screen escape minimise restore; do
    eval "${1}_$verb() { x_$verb \"\$@\"; }"
  done
}

# x_start_manager NAME COMMAND...: Xvfb, a session bus, and the window manager COMMAND, until it
# owns the screen.
x_start_manager() {
  local name=$1
  shift
  command -v "$1" >/dev/null || session_skip "$name is not installed"
  session_start_x
  session_start_bus
  "$@" >"$session_dir/$name.log" 2>&1 &
  session_track $!
  session_wait 10 session_wm_ready || session_fail "$name did not take the screen: $(tail -n 5 "$session_dir/$name.log")"
}
