#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# GNOME's desktop for the window's tests, sourced after session.sh: GNOME Shell headless on a
# virtual monitor, private to the test like the rest of the session, and driven through its own
# interfaces: JavaScript evaluated in the shell (org.gnome.Shell.Eval), its screenshots
# (org.gnome.Shell.Screenshot) and a virtual pointer and keyboard of its seat. Both answer only
# in the shell's unsafe mode, which a test-only extension turns on; the same extension starts
# the shell on the desktop, not on its overview.
#
#   gnome_start                 # the shell; exports WAYLAND_DISPLAY and DISPLAY (its XWayland)
#                               # VEXA_TEST_SCALE (percent, 100 unless set): the monitor's scale,
#                               # its pixels as many more that it stays 1024 x 768 logical ones
#   gnome_eval JS               # the value of JS in the shell, as JSON; fails on an exception
#   gnome_screenshot FILE       # the whole screen as PNG
#   gnome_pointer_press X Y     # a press and release of the first button at (X, Y) on the screen
#   gnome_key KEYVAL            # a press and release of a key, by its keysym (0xff1b: Escape)

gnome_eval() {
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>&1) || return 1
  # (true, 'VALUE') or (false, 'ERROR')
  [[ $reply == "(true, "* ]] || { echo "$reply" >&2; return 1; }
  reply=${reply#"(true, '"}
  echo "${reply%"')"}"
}

# mutter draws no frame of a native Wayland window, whose own is then in its size; it frames
# an X window of XWayland itself (gnome-xwayland).
desktop_own_frame_gnome="mutter draws no frame of a Wayland window"
# The game's window, and its fields for the checks: a JavaScript expression.
gnome_window="global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === 'Vexa')"

gnome_started() { [ "$(gnome_eval '!Main.layoutManager._startingUp')" = true ]; }
gnome_overview_closed() {
  [ "$(gnome_eval '!Main.overview.visible && !Main.overview.animationInProgress')" = true ]
}

gnome_start() {
  local tool
  for tool in gnome-shell gdbus; do command -v "$tool" >/dev/null || session_skip "$tool is not installed"; done
  local version
  version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
  # The extension that lets the test evaluate JavaScript and take screenshots, and that starts
  # the shell without its overview, as a session mode without one does: the overview is off
  # while the shell starts up (the startup animation then shows the desktop), and on again once
  # it has. Modules from GNOME 45 on, the older form before.
  local extension=$XDG_DATA_HOME/gnome-shell/extensions/unsafe-mode@vexa.test
  mkdir -p "$extension"
  printf '{"uuid": "unsafe-mode@vexa.test", "name": "Unsafe mode for tests", "description": "%s", "shell-version": ["%s"]}\n' \
    "Lets the window's tests evaluate JavaScript and take screenshots" "$version" >"$extension/metadata.json"
  local enable="enable() {
    global.context.unsafe_mode = true;
    if (Main.layoutManager._startingUp) {
      const hasOverview = Main.sessionMode.hasOverview;
      Main.sessionMode.hasOverview = false;
      const id = Main.layoutManager.connect('startup-complete', () => {
        Main.sessionMode.hasOverview = hasOverview;
        Main.layoutManager.disconnect(id);
      });
    }
  }"
  if ((version >= 45)); then
    printf '%s\n' "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';" \
      "import * as Main from 'resource:///org/gnome/shell/ui/main.js';" \
      "export default class UnsafeMode extends Extension {" "  $enable" "  disable() {}" "}" \
      >"$extension/extension.js"
  else
    printf '%s\n' "const Main = imports.ui.main;" "function init() {" \
      "  return { $enable, disable() { global.context.unsafe_mode = false; } };" "}" >"$extension/extension.js"
  fi
  # Settings from a file of the session's own: the extension on, no notification banners over
  # the window, no screen blanking, and no hot corner. From GNOME Shell 50 on the seat's pointer
  # starts at (0, 0), in the hot corner, whose barriers stop the first motion of the virtual
  # pointer on one axis (a press aimed at 425,277 lands at 425,0) and take it for pressure,
  # which opens the overview over the game's window.
  export GSETTINGS_BACKEND=keyfile
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  printf '%s\n' "[org/gnome/shell]" "enabled-extensions=['unsafe-mode@vexa.test']" \
    "[org/gnome/desktop/notifications]" "show-banners=false" "[org/gnome/desktop/session]" "idle-delay=uint32 0" \
    "[org/gnome/desktop/interface]" "enable-hot-corners=false" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
  # A scale that is no whole number needs mutter's experimental fractional scaling, which
  # renders each monitor at its own scale and lays out the screen in logical pixels.
  local scale=${VEXA_TEST_SCALE:-100}
  ((scale % 100 == 0)) ||
    printf '%s\n' "[org/gnome/mutter]" "experimental-features=['scale-monitor-framebuffer']" \
      >>"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
  # The shell asks the system bus for logind, accounts and more: a private one answers that
  # none of them is there, instead of the machine's own.
  session_start_system_bus
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  # mutter's XWayland puts its socket where every X server does.
  [ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
  gnome-shell --headless --wayland --virtual-monitor "${1:-$((1024 * scale / 100))x$((768 * scale / 100))}" \
    >"$session_dir/gnome-shell.log" 2>&1 &
  session_track $!
  # Ended by a signal, the shell crashes on its way out.
  session_on_end gnome_stop
  session_wait 20 gnome_started || session_fail "GNOME Shell did not start: $(tail -n 20 "$session_dir/gnome-shell.log")"
  ((scale == 100)) || gnome_scale "$scale"
  # The desktop, not the overview, shows the windows as they are.
  session_wait 5 gnome_overview_closed || session_fail "GNOME Shell's overview is still open"
  # The seat, from the stage's Clutter context where there is one (GNOME Shell 48, 50 and 51; 51
  # has no Clutter.get_default_backend), else from Clutter's default backend (43).
  gnome_eval "const Clutter = imports.gi.Clutter;
    const backend = global.stage.context ? global.stage.context.get_backend() : Clutter.get_default_backend();
    const seat = backend.get_default_seat();
    global.vexaPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    global.vexaKeyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE); true" \
    >/dev/null || session_fail "GNOME Shell's seat made no virtual devices"
  export WAYLAND_DISPLAY=wayland-0
  session_wait 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || session_fail "GNOME Shell has no Wayland socket"
  # Its XWayland, with the authority file mutter made for it.
  DISPLAY=$(gnome_eval "imports.gi.GLib.getenv('DISPLAY')" | tr -d '"')
  XAUTHORITY=$(gnome_eval "imports.gi.GLib.getenv('XAUTHORITY')" | tr -d '"')
  export DISPLAY XAUTHORITY
  [ -n "$DISPLAY" ] || session_fail "GNOME Shell names no X display"
}

# gnome_scale PERCENT: the one monitor at that scale, through mutter's display configuration
# (for this session only), in its current mode.
gnome_scale() {
  local state serial connector mode
  state=$(gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
    --method org.gnome.Mutter.DisplayConfig.GetCurrentState) || session_fail "mutter did not give its display configuration"
  serial=$(sed -n 's/^(uint32 \([0-9]*\),.*/\1/p' <<<"$state")
  connector=$(grep -o "(('[^']*'" <<<"$state" | head -n 1 | tr -d "('")
  mode=$(grep -o "'[0-9]*x[0-9]*@[0-9.]*'" <<<"$state" | head -n 1 | tr -d "'")
  [ -n "$serial" ] && [ -n "$connector" ] && [ -n "$mode" ] || session_fail "no monitor in mutter's configuration: $state"
  gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
    --method org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig "$serial" 1 \
    "[(0, 0, $(($1 / 100)).$(printf '%02d' $(($1 % 100))), uint32 0, true, [('$connector', '$mode', @a{sv} {})])]" "@a{sv} {}" \
    >/dev/null || session_fail "mutter refused the scale $1 %: $state"
}

gnome_stop() {
  gnome_eval "global.context.terminate(); true" && session_wait 5 gnome_gone
}
gnome_gone() { ! gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
  --method org.freedesktop.DBus.Peer.Ping; }

# The shell answers (true, 'FILE') once it has written the shot; the file is removed first, so
# that a shot not taken never leaves an older one to be read in its place.
#   gnome_shot_reply FILE METHOD ARGS...   # METHOD of org.gnome.Shell.Screenshot, FILE its last argument
gnome_shot_reply() {
  local file=$1 method=$2 reply
  shift 2
  rm -f "$file"
  reply=$(gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
    --method "org.gnome.Shell.Screenshot.$method" "$@" "$file") || return 1
  [ "$reply" = "(true, '$file')" ] || { echo "GNOME Shell took no screenshot: $reply" >&2; return 1; }
}
gnome_screenshot() { gnome_shot_reply "$1" Screenshot false false; }

gnome_pointer_press() {
  gnome_eval "const t = imports.gi.GLib.get_monotonic_time(), Clutter = imports.gi.Clutter;
    global.vexaPointer.notify_absolute_motion(t, $1, $2);
    global.vexaPointer.notify_button(t + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
    global.vexaPointer.notify_button(t + 2000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED); true" >/dev/null
}

gnome_key() {
  gnome_eval "const t = imports.gi.GLib.get_monotonic_time(), Clutter = imports.gi.Clutter;
    global.vexaKeyboard.notify_keyval(t, $1, Clutter.KeyState.PRESSED);
    global.vexaKeyboard.notify_keyval(t + 1000, $1, Clutter.KeyState.RELEASED); true" >/dev/null
}

# The verbs of desktops.sh.
# mutter answers no frame of a Wayland window that another covers wholly, as of a minimised
# one; Qt then takes the window for hidden, and uncovered it shows the end again.
desktop_partly_covered_gnome="mutter answers no frame of a wholly covered Wayland window, as of a minimised one"

desktop_cannot_gnome_away="the checks switch no workspaces of GNOME Shell yet: minimising is its hiding checked"

gnome_shoot() { gnome_screenshot "$1"; }
gnome_shoot_area() { gnome_shot_reply "$1" ScreenshotArea "$2" "$3" "$4" "$5" false; }
gnome_press_screen() { gnome_pointer_press "$1" "$2"; }
gnome_escape() { gnome_key 0xff1b; }
gnome_minimise() { gnome_eval "$gnome_window.minimize(); true" >/dev/null; }
gnome_restore() {
  gnome_eval "const w = $gnome_window; w.unminimize(); w.activate(global.get_current_time()); true" >/dev/null
}

gnome_has_window() { [ "$(gnome_eval "$gnome_window ? true : false")" = true ]; }

gnome_open() { desktop_open_on_compositor "$1" gnome_has_window "GNOME Shell"; }

# What mutter knows of the window: the size of its client area (for a Wayland window the
# frame it draws itself is in it), and the entry GNOME's own window tracker matches it to; for
# an X window also what X tells.
gnome_info() {
  local fields
  fields=$(gnome_eval "const w = $gnome_window, r = w.frame_rect_to_client_rect(w.get_frame_rect());
    const app = imports.gi.Shell.WindowTracker.get_default().get_window_app(w);
    ['title=' + w.get_title(), 'size=' + r.width + 'x' + r.height, 'maximisable=' + w.can_maximize(),
     'minimisable=' + w.can_minimize(), 'entry=' + (app ? app.get_id() : 'none')].join('|')") ||
    session_fail "GNOME Shell did not say what it knows of the window"
  fields=${fields#\"}
  tr '|' '\n' <<<"${fields%\"}"
  desktop_x_info
}

# The window's frame moved to (X, Y) of the screen, in the pixels the shell lays it out in:
# logical ones, but the screen's own at a whole scale (mutter's layout then).
gnome_move() { gnome_eval "$gnome_window.move_frame(true, $1, $2); true" >/dev/null; }
