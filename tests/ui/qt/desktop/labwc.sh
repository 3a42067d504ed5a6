#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# labwc's desktop for the window's tests (LXQt's Wayland compositor, on wlroots), sourced after
# session.sh: labwc headless on one output, drawing with pixman, with its XWayland, private to
# the test like the rest of the session. It is driven through the protocols of wlroots that it
# offers any client: its foreign toplevel management (wlrctl) for what it knows of the window
# and for minimising and restoring it, its screencopy (grim) for screenshots, a virtual pointer
# (vexa-virtual-pointer, built beside the probe) and a virtual keyboard (wtype) of its seat,
# and, for switching workspaces, keybinds of its own configuration typed on that keyboard.
#
#   labwc_start                 # labwc; exports WAYLAND_DISPLAY and DISPLAY (its XWayland)

# labwc 0.8 offers maximising to every window, whatever its size hints: its title bar has the
# button, and its Maximize action and a client's request both go through. What it knows of a
# window (the foreign toplevel protocol) says nothing of what it offers, so labwc_info asks it
# to maximise the game's: the game asks back to be unmaximised, and maximisable is false when
# the window is its fixed size again and labwc no longer has it maximised.
# Its scene (wlroots') sends no frame callbacks to a surface that opaque windows cover wholly,
# as to one not shown at all; the game, its frames unanswered, then takes the window for hidden,
# and uncovered it shows the end again. Through XWayland the game is told nothing of it.
desktop_partly_covered_labwc="labwc answers no frame of a wholly covered Wayland window, as of a minimised one"
# On another workspace an X window stays mapped, in the normal state, viewable, with no
# _NET_WM_STATE_HIDDEN: labwc only leaves it out of its scene, and only the focus goes, as to a
# window opened beside it. Through XWayland the game cannot tell, and back it shows nothing again.
desktop_cannot_labwc_xwayland_away="on another workspace labwc keeps an X window mapped, normal and viewable, with no _NET_WM_STATE_HIDDEN: through XWayland the game is told only that the focus went"
desktop_cannot_labwc_xwayland_back=$desktop_cannot_labwc_xwayland_away
# labwc matches an X window to no desktop entry: the task bars go by its class (x_entry).
desktop_cannot_labwc_xwayland_info_entry="labwc matches an X window to no desktop entry; its class names one (x_entry)"
labwc_width= labwc_height=
labwc_pointer=

labwc_start() {
  local tool dir=$session_dir/labwc
  command -v labwc >/dev/null || session_skip "labwc is not installed (Debian packages it from 13 on)"
  for tool in wlrctl grim wtype Xwayland xdotool identify; do
    command -v "$tool" >/dev/null || session_skip "$tool is not installed"
  done
  labwc_pointer=$(dirname "$desktop_probe")/vexa-virtual-pointer
  [ -x "$labwc_pointer" ] || session_fail "no vexa-virtual-pointer beside the probe, at $labwc_pointer"
  desktop_xwayland || session_need_qt_wayland
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  # XWayland puts its socket where every X server does.
  [ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
  # Two workspaces, switched by keys no client is given (F21, F22) and without the name shown
  # over the screen. The other window of the checks (xmessage) has no frame: labwc puts an X
  # window's client area where it asks and its title bar above that, over the top of the game's
  # window, which the check of covering leaves showing.
  mkdir -p "$dir"
  printf '%s\n' '<?xml version="1.0"?>' '<labwc_config>' \
    '  <core><xwaylandPersistence>yes</xwaylandPersistence></core>' \
    '  <desktops number="2" popupTime="0"/>' '  <keyboard>' \
    '    <keybind key="F21"><action name="GoToDesktop" to="2"/></keybind>' \
    '    <keybind key="F22"><action name="GoToDesktop" to="1"/></keybind>' '  </keyboard>' \
    '  <windowRules><windowRule identifier="xmessage" serverDecoration="no"/></windowRules>' \
    '</labwc_config>' >"$dir/rc.xml"
  # labwc starts the program it is given once it listens, with its clients' environment.
  printf '%s\n' '#!/bin/sh' "env | grep -E '^(WAYLAND_DISPLAY|DISPLAY)=' >'$dir/env.new'" "mv '$dir/env.new' '$dir/env'" \
    >"$dir/started.sh"
  chmod +x "$dir/started.sh"
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
    labwc -C "$dir" -s "$dir/started.sh" >"$session_dir/labwc.log" 2>&1 &
  session_track $!
  session_wait 20 test -s "$dir/env" || session_fail "labwc did not start: $(tail -n 20 "$session_dir/labwc.log")"
  local line
  while read -r line; do export "$line"; done <"$dir/env"
  [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] || session_fail "labwc named no Wayland socket or X display"
  # The screen's size, in which the virtual pointer's positions are given.
  grim "$session_dir/screen.png" || session_fail "grim took no screenshot of labwc: $(tail -n 5 "$session_dir/labwc.log")"
  read -r labwc_width labwc_height < <(identify -format '%w %h\n' "$session_dir/screen.png")
  # One pointer and one keyboard for the whole session, made before the game opens: a device
  # made for a press gives the seat a capability that the game binds only after being told,
  # and the press, sent at once, reaches nobody. The keyboard is wtype's, holding its device
  # until the session ends it; each key then goes through a wtype of its own.
  coproc labwc_pointer_device { exec "$labwc_pointer" 2>"$session_dir/virtual-pointer.log"; }
  session_track "$labwc_pointer_device_PID"
  labwc_pointer_do move $((labwc_width - 1)) $((labwc_height - 1)) "$labwc_width" "$labwc_height" || session_fail "labwc's virtual pointer did not answer: $(cat "$session_dir/virtual-pointer.log")"
  wtype -s 2000000 -k F24 2>"$session_dir/wtype.log" &
  session_track $!
}

labwc_pointer_do() {
  local reply=
  echo "$*" >&"${labwc_pointer_device[1]}" && read -r -t 5 -u "${labwc_pointer_device[0]}" reply && [ "$reply" = ok ] ||
    { echo "vexa-virtual-pointer: $*: ${reply:-no answer}" >&2; return 1; }
}

# The game's window among labwc's toplevels: "APP_ID: TITLE" a line (wlrctl), the app id
# org.vexa.Vexa natively, the class Vexa's instance vexa through XWayland.
labwc_match=title:Vexa
labwc_has_window() { wlrctl toplevel find "$labwc_match"; }

labwc_open() {
  # Natively, the client's own protocol log tells the window's geometry, which labwc does not.
  if desktop_xwayland; then
    desktop_open_on_compositor "$1" labwc_has_window labwc
  else
    WAYLAND_DEBUG=client desktop_open_on_compositor "$1" labwc_has_window labwc
  fi
}

# What labwc knows of the window: its title and app id (foreign toplevel), the entry the app id
# names, as the task bars of wlroots desktops find it; the size natively from the geometry the
# window last gave its surface (xdg_surface.set_window_geometry, which labwc frames), through
# XWayland from X. labwc minimises any window.
labwc_info() {
  local line app_id entry
  line=$(wlrctl toplevel list | grep -m 1 ': Vexa$') || session_fail "labwc lists no toplevel titled Vexa"
  app_id=${line%%: *}
  echo "title=${line#*: }"
  echo "minimisable=true"
  wlrctl toplevel maximize "$labwc_match" || session_fail "labwc did not take the request to maximise"
  if session_wait 3 labwc_fixed_again; then echo "maximisable=false"; else echo "maximisable=true"; fi
  echo "size=$(labwc_size)"
  if [ -z "$desktop_x_window" ]; then
    entry=$app_id.desktop
    [ -f "$XDG_DATA_HOME/applications/$entry" ] || entry="none (app id $app_id)"
    echo "entry=$entry"
  else
    desktop_x_info
  fi
}

# The window's size, WxH: labwc tells no size of its toplevels, so natively it is the geometry
# the window last gave its surface (its protocol log), through XWayland X's.
labwc_size() {
  if [ -z "$desktop_x_window" ]; then
    grep -o 'xdg_surface[@#][0-9]*\.set_window_geometry([0-9]*, [0-9]*, [0-9]*, [0-9]*)' "$session_dir/vexa.log" |
      tail -n 1 | sed 's/.*(\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\))/\3x\4/'
  else
    x_window_info "$desktop_x_window" | sed -n 's/^size=//p'
  fi
}

# Not maximised in labwc's eyes, and of the window's fixed size as the game last set it.
labwc_fixed_again() {
  ! wlrctl toplevel find "$labwc_match" state:maximized && [ "$(labwc_size)" = 302x368 ]
}

# The verbs of desktops.sh.
labwc_shoot() { grim -l 1 "$1"; }
labwc_shoot_area() { grim -l 1 -g "$2,$3 $4x$5" "$1"; }
# The pointer enters the window a pixel to the right first, and through XWayland it leaves only
# once X has it where it pressed: a press that came with the motion entering the window, or
# was followed at once by the motion leaving it, was lost now and then (one game in four), never
# once so. Then the pointer goes to the screen's last pixel: labwc draws the cursor into the
# picture that the screenshots copy, where it would sit on the edge just pressed.
labwc_press_screen() {
  labwc_pointer_do move $(($1 + 1)) "$2" "$labwc_width" "$labwc_height" &&
    labwc_pointer_do click "$1" "$2" "$labwc_width" "$labwc_height" || return 1
  if desktop_xwayland; then
    session_wait 2 labwc_x_pointer_at "$1" "$2" || session_fail "XWayland has the pointer at $(xdotool getmouselocation), not $1,$2"
  fi
  labwc_pointer_do move $((labwc_width - 1)) $((labwc_height - 1)) "$labwc_width" "$labwc_height"
}
labwc_x_pointer_at() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }
labwc_escape() { wtype -k Escape; }
labwc_minimise() { wlrctl toplevel minimize "$labwc_match" || session_fail "labwc did not minimise the window"; }
# Activated, which restores a minimised window and gives it the focus.
labwc_restore() { wlrctl toplevel focus "$labwc_match" || session_fail "labwc did not restore the window"; }
labwc_away() { wtype -k F21; }
labwc_back() { wtype -k F22; }
