#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# KWin's desktop for the window's tests, sourced after session.sh: kwin_wayland and its XWayland,
# private to the test like the rest of the session. KWin draws into a window over the whole of a
# private Xvfb (its x11 backend), whose screen is then KWin's as composited, read as any X screen
# is, on any machine: from KWin 6 on, its virtual backend composites with OpenGL, which its own
# screenshots need, only given a DRM render node. It is driven through its own interfaces: its
# scripting, over the session bus (kwin-helper), and a fake input device of its seat
# (kwin-fake-input). The two helpers are built from plasma/, into the folder plasma_helpers names.
#
#   plasma_start                # KWin; exports WAYLAND_DISPLAY and DISPLAY (its XWayland)
#                               # VEXA_TEST_SCALE (percent, 100 unless set): the output's scale,
#                               # its pixels as many more that it stays 1024 x 768 logical ones
#   plasma_script < JS          # runs JS in KWin; prints what it reports with report(TEXT)
#   plasma_input COMMAND        # a command of kwin-fake-input, back once KWin has handled it

plasma_helpers=${plasma_helpers:-}

# kwin_wayland, or a copy of it where exec refuses it: Debian 12 gives the program the file
# capability cap_sys_resource (to raise its limit of open files), and exec fails where that
# capability is outside the bounding set, as in containers. The copy, without it, keeps the name:
# KWin's own Qt platform plugin loads only into a program named kwin_wayland.
plasma_program() {
  local program
  program=$(command -v kwin_wayland) || session_skip "kwin_wayland is not installed (kwin-wayland)"
  if ! "$program" --version >/dev/null 2>&1; then
    mkdir -p "$session_dir/kwin"
    cp "$program" "$session_dir/kwin/kwin_wayland"
    program=$session_dir/kwin/kwin_wayland
    "$program" --version >/dev/null 2>&1 || session_skip "kwin_wayland cannot run here"
  fi
  echo "$program"
}

plasma_script() { "$plasma_helpers/kwin-helper" "${1:-5000}"; }

# Each answer read whole, not by grep -q: grep ending at its match can cut the helper off, which
# SIGPIPE then ends, failing the pipeline.
plasma_ready() { [ "$(echo 'report("ok")' | plasma_script 2000)" = ok ]; }

plasma_start() {
  local tool program line
  for tool in Xwayland import xprop; do command -v "$tool" >/dev/null || session_skip "$tool is not installed"; done
  [ -x "$plasma_helpers/kwin-helper" ] && [ -x "$plasma_helpers/kwin-fake-input" ] ||
    session_fail "no kwin-helper and kwin-fake-input in '$plasma_helpers'"
  program=$(plasma_program)
  # KWin puts XWayland's socket where every X server does, and does not make the folder.
  [ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
  local scale=${VEXA_TEST_SCALE:-100}
  session_start_x "$((1024 * scale / 100))x$((768 * scale / 100))"
  plasma_screen=$DISPLAY
  unset DISPLAY
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  # KWin offers its fake input only to a program that a desktop entry grants it, found by the
  # entry's Exec. KDE's application index finds entries through an XDG menu, which KDE
  # Frameworks 6 do not ship (Plasma does): one that takes in every entry.
  mkdir -p "$XDG_CONFIG_HOME/menus" "$XDG_DATA_HOME/applications"
  echo '<Menu><Name>Applications</Name><DefaultAppDirs/><Include><All/></Include></Menu>' \
    >"$XDG_CONFIG_HOME/menus/applications.menu"
  printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=kwin-fake-input' 'NoDisplay=true' \
    "Exec=$(readlink -f "$plasma_helpers/kwin-fake-input")" 'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input' \
    >"$XDG_DATA_HOME/applications/org.vexa.test.kwin-fake-input.desktop"
  # No animations: a window minimised or restored is so in the next frame.
  printf '%s\n' '[KDE]' 'AnimationDurationFactor=0' >"$XDG_CONFIG_HOME/kdeglobals"
  # KWin starts the program it is given once it listens, with the environment of its clients.
  printf '%s\n' '#!/bin/sh' "env | grep -E '^(WAYLAND_DISPLAY|DISPLAY)=' >'$session_dir/kwin.env.new'" \
    "mv '$session_dir/kwin.env.new' '$session_dir/kwin.env'" >"$session_dir/kwin-env.sh"
  chmod +x "$session_dir/kwin-env.sh"
  "$program" --x11-display "$plasma_screen" --width 1024 --height 768 --scale "$(plasma_scale "$scale")" --xwayland --no-lockscreen \
    --no-global-shortcuts --no-kactivities "$session_dir/kwin-env.sh" >"$session_dir/kwin.log" 2>&1 &
  session_track $!
  session_wait 20 test -s "$session_dir/kwin.env" || session_fail "KWin did not start: $(tail -n 20 "$session_dir/kwin.log")"
  while read -r line; do export "$line"; done <"$session_dir/kwin.env"
  session_wait 20 plasma_ready || session_fail "KWin's scripting did not answer: $(tail -n 20 "$session_dir/kwin.log")"
  # KWin 6.3's x11 backend keeps its output at scale 1, whatever --scale and the X screen's
  # resolution say; KWin 5.27's takes the option.
  local taken
  taken=$(plasma_output_scale)
  if ((scale != 100)) && [ -n "$taken" ] && [ "$(awk "BEGIN {print ($taken * 100 == $scale)}")" != 1 ]; then
    session_skip "KWin $("$program" --version | sed -n 's/^kwin \([0-9.]*\).*/\1/p') keeps its x11 backend's output at scale $taken, not $(plasma_scale "$scale")"
  fi
  # One device for the whole session: a device made for each press would take the pointer from
  # the seat's clients and give it back each time, and a press right after can go to nobody.
  coproc plasma_input_device { exec "$plasma_helpers/kwin-fake-input" 2>"$session_dir/kwin-fake-input.log"; }
  session_track "$plasma_input_device_PID"
  plasma_input sync || session_fail "KWin's fake input did not answer: $(cat "$session_dir/kwin-fake-input.log")"
}

# plasma_scale PERCENT: the scale as KWin's option takes it (1.25).
plasma_scale() { echo "$(($1 / 100)).$(printf '%02d' $(($1 % 100)))"; }

# The scale of KWin's first output as its scripting tells it (KWin 6; KWin 5 tells none, and
# empty then).
plasma_output_scale() {
  echo 'if (workspace.screens) report(workspace.screens[0].devicePixelRatio);' | plasma_script
}

plasma_input() {
  local reply=
  echo "$*" >&"${plasma_input_device[1]}" && read -r -t 5 -u "${plasma_input_device[0]}" reply && [ "$reply" = ok ] ||
    { echo "kwin-fake-input: $*: ${reply:-no answer}" >&2; return 1; }
}

# The game's window, w in JavaScript: the normal window of its process (KWin 6 lists windows
# with windowList, KWin 5 with clientList).
plasma_find() {
  echo "var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
var w = all.find(function (w) { return w.pid == $desktop_vexa && w.normalWindow && !w.deleted; });"
}

# Its fields for the checks, a line each.
plasma_window() {
  plasma_script <<EOF
$(plasma_find)
if (w) {
  var c = w.clientGeometry;
  // KWin 5 tells scripts no client area. A Wayland window's buffer is it, KWin drawing the
  // frame apart; an X window's is the frame, and its size is left to x_size, from XWayland.
  if (c === undefined && !w.windowId) c = w.bufferGeometry;
  report("title=" + w.caption);
  if (c) report("size=" + c.width + "x" + c.height);
  report("maximisable=" + w.maximizable);
  report("minimisable=" + w.minimizable);
  report("desktopFileName=" + w.desktopFileName);
}
EOF
}
plasma_has_window() { [[ $(plasma_window) == title=* ]]; }

plasma_open() { desktop_open_on_compositor "$1" plasma_has_window KWin; }

# What KWin knows of the window, and the desktop entry it matches the window to (its
# desktopFileName, which it takes on Wayland from the app id and on X from the window's
# _KDE_NET_WM_DESKTOP_FILE, else, in KWin 6, from the entry whose StartupWMClass is the class);
# for an X window also what X tells.
plasma_info() {
  local fields entry
  fields=$(plasma_window) && [ -n "$fields" ] || session_fail "KWin did not say what it knows of the window: $fields"
  grep -v '^desktopFileName=' <<<"$fields"
  entry=$(sed -n 's/^desktopFileName=//p' <<<"$fields")
  entry=${entry%.desktop}
  if [ -z "$desktop_x_window" ]; then
    echo "entry=${entry:-none}.desktop"
  else
    # KWin 5 gives an X window no desktopFileName of its own, and Qt 6.4 sets no
    # _KDE_NET_WM_DESKTOP_FILE: its entry is then for the task bars to find by the class.
    [ -z "$entry" ] || echo "entry=$entry.desktop"
    desktop_x_info
  fi
}

# plasma_window_do JS: runs JS on the window w.
plasma_window_do() {
  [ "$(plasma_script <<EOF
$(plasma_find)
$1
report("ok");
EOF
  )" = ok ]
}

# The verbs of desktops.sh.
desktop_cannot_plasma_away="the checks switch no virtual desktops of KWin yet: minimising is its hiding checked"
# KWin 5 tells scripts no client area of an X window, nor a desktop file name of its own: its
# size is XWayland's (x_size), and its entry the one its class names (x_entry). KWin 6 tells both.
desktop_cannot_plasma_xwayland_info_size="KWin 5 tells scripts no client area of an X window; XWayland tells its size (x_size)"
desktop_cannot_plasma_xwayland_info_entry="KWin 5 gives an X window no desktop file name; its class names its entry (x_entry)"
plasma_shoot() { import -display "$plasma_screen" -window root "$1"; }
plasma_shoot_area() { import -display "$plasma_screen" -window root -crop "$4x$5+$2+$3" +repage "$1"; }
plasma_press_screen() { plasma_input click "$1" "$2"; }
plasma_escape() { plasma_input key 1; }  # KEY_ESC
plasma_minimise() { plasma_window_do 'w.minimized = true;' || session_fail "KWin did not minimise the window"; }
# Restored and given the focus (KWin 6 names the active window activeWindow, KWin 5 activeClient).
plasma_restore() {
  plasma_window_do 'w.minimized = false;
if (workspace.activeWindow !== undefined) workspace.activeWindow = w; else workspace.activeClient = w;' ||
    session_fail "KWin did not restore the window"
}

# The window's frame moved to (X, Y) of the screen, in logical pixels.
plasma_move() {
  plasma_window_do "var g = w.frameGeometry; w.frameGeometry = {x: $1, y: $2, width: g.width, height: g.height};" ||
    session_fail "KWin did not move the window"
}
