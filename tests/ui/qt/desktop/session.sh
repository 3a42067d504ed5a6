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
#   session_on_end COMMAND     # runs COMMAND when the session ends, before ending the processes
#   session_skip WHY           # prints why and exits with the skip status (77)
#   session_check=NAME         # the check under way, named by every failure
#
# A command that fails where nothing tests it ends the script (set -e); the ERR trap names the
# check, the file, the line and the command first. When the test runs in a process group of its
# own (setsid, as CTest runs it), the end asserts that no process of the group outlives it; and
# that no X server's socket the test made in /tmp/.X11-unix is left.

session_dir=$(mktemp -d)
session_check=${session_check:-$(basename "$0" .sh)}
set -E
# Where set -e is off (in a command substitution) a failing command is the caller's to judge.
session_error() {
  [[ $- == *e* ]] || return 0
  echo "FAIL: $session_check: ${4##*/}: line $2: $3 (status $1)" >&2
}
trap 'session_error "$?" "$LINENO" "$BASH_COMMAND" "${BASH_SOURCE[0]}"' ERR
# The X displays the test's servers serve, whose sockets in /tmp/.X11-unix are theirs to remove;
# and whether the folder was there before the test.
session_x_displays=()
[ -d /tmp/.X11-unix ] && session_x11_unix_was_there=yes || session_x11_unix_was_there=no
session_pids=()
session_enders=()  # commands that end a server in its own way, before the processes are ended
# A process has gone once it has exited, even while nobody has reaped it yet.
session_running() {
  local state
  state=$(sed -n 's/^[0-9]* (.*) \([A-Z]\).*/\1/p' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

session_gone() { ! session_running "$1"; }

session_end() {
  local i pid
  for ((i = ${#session_enders[@]} - 1; i >= 0; i--)); do ${session_enders[i]} >/dev/null 2>&1 || true; done
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do kill "${session_pids[i]}" 2>/dev/null || true; done
  # Each has 2 s by the clock to end as told; then it is killed.
  for pid in "${session_pids[@]}"; do
    session_wait 2 session_gone "$pid" || kill -9 "$pid" 2>/dev/null || true
  done
  session_no_leftovers || session_status=1
  rm -rf "$session_dir"
}
# The test's own status, or 1 where it left something behind.
trap 'session_status=$?; trap - ERR; session_end; exit $session_status' EXIT

# session_own_group: true where the test leads a process group of its own (its shell's pid is
# the group's id), as under setsid; else the group is the caller's, whose processes are not the
# test's to judge.
session_own_group() { [ "$(ps -o pgid= -p $$ | tr -d ' ')" = "$$" ]; }

# The processes of the test's group that are not this shell or the shells it runs in.
session_group_left() {
  local shells=" $$ $BASHPID " pid=$BASHPID
  while [ "$pid" -gt 1 ]; do
    pid=$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null) || break
    shells+="$pid "
  done
  for pid in $(pgrep -g $$); do
    [[ $shells == *" $pid "* ]] || ! session_running "$pid" || echo "$pid"
  done
}

# session_no_leftovers: after the processes are ended, fails naming every process of the test's
# group still there (and ends it), and every socket in /tmp/.X11-unix of a display the test's
# servers served. The folder itself is removed if the test made it and left it empty.
session_no_leftovers() {
  local left=() pid display ok=0
  if session_own_group; then
    # A process told to end may take a moment; 2 s, by the clock.
    session_wait 2 eval '[ -z "$(session_group_left)" ]' || true
    mapfile -t left < <(session_group_left)
    for pid in "${left[@]}"; do
      echo "FAIL: $session_check: process $pid outlived the test: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
      kill -9 "$pid" 2>/dev/null || true
      ok=1
    done
  fi
  # The display last exported is the desktop's own: Xvfb's, or its compositor's XWayland.
  [ -z "${DISPLAY:-}" ] || session_x_display "$DISPLAY"
  for display in "${session_x_displays[@]}"; do
    session_x_socket_stale "$display" || continue
    echo "FAIL: $session_check: /tmp/.X11-unix/X$display of the test's display :$display is left" >&2
    ok=1
  done
  [ $session_x11_unix_was_there = yes ] || rmdir /tmp/.X11-unix 2>/dev/null || true
  return $ok
}

# session_x_socket_stale N: display :N's socket is there with no server listening on it. Once
# the test's server is gone, another test's may take the same number at once: a socket someone
# listens on is not the test's.
session_x_socket_stale() {
  [ -S "/tmp/.X11-unix/X$1" ] && ! grep -q " /tmp/.X11-unix/X$1\$" /proc/net/unix
}

# session_x_display N: the test started an X server on display :N (Xvfb, or a compositor's XWayland).
session_x_display() { session_x_displays+=("${1#:}"); }

export HOME=$session_dir/home XDG_CONFIG_HOME=$session_dir/home/.config XDG_RUNTIME_DIR=$session_dir/run
export XDG_DATA_HOME=$session_dir/home/.local/share XDG_CACHE_HOME=$session_dir/home/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS PULSE_SERVER PIPEWIRE_REMOTE XAUTHORITY SESSION_MANAGER

session_fail() {
  echo "FAIL: $session_check: $*" >&2
  exit 1
}

session_skip() {
  echo "SKIPPED: $*"
  exit 77
}

session_track() { session_pids+=("$@"); }
# session_on_end COMMAND: runs COMMAND first when the session ends.
session_on_end() { session_enders+=("$1"); }

# session_now: the clock, in milliseconds.
session_now() { echo $(($(date +%s%N) / 1000000)); }
# session_wait SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or SECONDS (a
# whole number) have passed by the clock, however long each run of COMMAND takes.
session_wait() {
  local until=$(($(session_now) + $1 * 1000))
  shift
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    (($(session_now) < until)) || return 1
    sleep 0.05
  done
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
  session_x_display "$DISPLAY"
  xdotool sleep 100000 &
  session_track $!
}

session_start_bus() {
  command -v dbus-daemon >/dev/null || session_skip "dbus-daemon is not installed"
  # Not forked: a child of the test, ended with it, and never adopted by init.
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session_dir/bus.address" \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" 2>"$session_dir/bus.log" &
  session_track $!
  session_wait 10 test -s "$session_dir/bus.address" ||
    session_fail "the session bus did not start: $(cat "$session_dir/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus.address")
}

# session_start_system_bus: a system bus of the session's own, for a desktop that asks the
# system bus for services (logind, accounts): it answers that none is there, and the machine's
# own is never reached. Anyone on it may send anything, own any name and watch any message:
# GNOME Shell, refused the last, waits forever before its interface is up. Exports
# DBUS_SYSTEM_BUS_ADDRESS.
session_start_system_bus() {
  command -v dbus-daemon >/dev/null || session_skip "dbus-daemon is not installed"
  printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
    "<busconfig><type>system</type><listen>unix:path=$session_dir/system_bus</listen><auth>EXTERNAL</auth>" \
    '<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>' \
    >"$session_dir/system-bus.conf"
  dbus-daemon --config-file="$session_dir/system-bus.conf" --nofork --nopidfile --print-address=3 \
    3>"$session_dir/system-bus.address" 2>"$session_dir/system-bus.log" &
  session_track $!
  session_wait 10 test -s "$session_dir/system-bus.address" ||
    session_fail "the system bus did not start: $(cat "$session_dir/system-bus.log")"
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$session_dir/system_bus
}

# A window manager owns the screen once the root window names its check window.
session_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

session_start_openbox() {
  command -v openbox >/dev/null || session_skip "openbox is not installed"
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_track $!
  session_wait 10 session_wm_ready || session_fail "openbox did not take the screen: $(cat "$session_dir/openbox.log")"
}

# session_start_weston [WIDTH HEIGHT]: a Wayland compositor, weston's headless backend drawing
# with pixman so that weston-screenshooter (allowed by --debug) can take the screen; exports
# WAYLAND_DISPLAY. It never blanks, and its shell animates nothing (no fading in of the screen
# at start, nor of windows), so that a screenshot shows every window as drawn. Its shell's
# helper clients are ended with it.
session_start_weston() {
  command -v weston >/dev/null || session_skip "weston is not installed"
  local socket=vexa-weston pid children
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'startup-animation=none' 'animation=none' \
    'close-animation=none' 'focus-animation=none' >"$session_dir/weston.ini"
  weston --backend=headless-backend.so --use-pixman --socket=$socket --debug --config="$session_dir/weston.ini" \
    --width="${1:-1024}" --height="${2:-768}" >"$session_dir/weston.log" 2>&1 &
  pid=$!
  session_track "$pid"
  session_wait 10 test -S "$XDG_RUNTIME_DIR/$socket" || session_fail "weston did not start: $(cat "$session_dir/weston.log")"
  export WAYLAND_DISPLAY=$socket
  # The helpers are ended after the compositor, which would start its shell client again.
  session_wait 10 pgrep -P "$pid" -f weston-desktop-shell ||
    session_fail "weston's shell did not start: $(cat "$session_dir/weston.log")"
  mapfile -t children < <(pgrep -P "$pid")
  session_pids=("${session_pids[@]:0:${#session_pids[@]}-1}" "${children[@]}" "$pid")
}

# session_need_qt_wayland: skips unless Qt's Wayland platform plugin is installed, as the package
# that holds it says: its files are named differently from one Qt release to the next
# (libqwayland-generic.so in Qt 6.4 and 6.8, libqwayland.so alone in Qt 6.11).
session_need_qt_wayland() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' qt6-wayland 2>/dev/null)" = installed ] ||
    session_skip "Qt's Wayland plugin (qt6-wayland) is not installed"
}

# session_screenshot FILE: the whole Wayland screen as PNG.
session_screenshot() {
  command -v weston-screenshooter >/dev/null || session_skip "weston-screenshooter is not installed"
  local dir=$session_dir/screenshot
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && timeout 10 weston-screenshooter) || session_fail "weston-screenshooter failed"
  mv "$dir"/*.png "$1"
}
# The built program's window, seen from outside as a user's screen shows it.
#
#   session_start_vexa PROGRAM [ARGS...]  # starts it; sets session_vexa (pid), session_window (id)
#   session_shoot                         # the window's client area now, as the server shows it
#   session_pixels X,Y...                 # the colour of each point of the last shot, RRGGBB
#   session_edge_states                   # the 24 edges of the last shot, 1 drawn, 0 free
#   session_drawn_edges                   # how many of the 24 edge bars the last shot shows
#   session_board_shown                   # shoots; true once the lattice is on the screen
#   session_vexa_ended                    # after an Esc: the program ends, with status 0

session_start_vexa() {
  local tool
  for tool in xdotool import convert; do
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

# The 24 edges in the window's own order (horizontal ones row by row, then vertical ones column
# by column), each probed on its bar but off the lattice line through it, where only a drawn bar
# is black. Twips / 15 = pixels.
# session_press_x and session_press_y: where a press draws each, the middle of its bar, in the
# same order.
session_edge_probes=() session_press_x=() session_press_y=()
for a in 0 1 2 3; do
  for i in 0 1 2; do
    session_edge_probes+=("$(((960 + 1290 * i) / 15)),$(((640 + 1200 * a) / 15))")
    session_press_x+=($(((960 + 1290 * i) / 15))) session_press_y+=($(((700 + 1200 * a) / 15)))
  done
done
for b in 0 1 2 3; do
  for r in 0 1 2; do
    session_edge_probes+=("$(((250 + 1290 * b) / 15)),$(((1300 + 1200 * r) / 15))")
    session_press_x+=($(((315 + 1290 * b) / 15))) session_press_y+=($(((1300 + 1200 * r) / 15)))
  done
done
unset a i b r

session_edge_states() { session_pixels "${session_edge_probes[@]}" | sed 's/^000000$/1/; s/^[0-9A-F]\{6\}$/0/' | tr -d '\n'; }

session_drawn_edges() {
  local states
  states=$(session_edge_states)
  states=${states//0/}
  echo "${#states}"
}

session_board_shown() { session_shoot && [ "$(session_pixels 30,46)" = 000000 ]; }

session_vexa_gone() { ! kill -0 "$session_vexa" 2>/dev/null; }

# The sanitizers' leak check runs at this exit.
session_vexa_ended() {
  session_wait 5 session_vexa_gone || session_fail "Esc did not end the program"
  wait "$session_vexa" || session_fail "vexa ended with status $?: $(cat "$session_dir/vexa.log")"
}
# Sound.
#   session_start_pulseaudio   # a PulseAudio daemon with one null sink, $session_sink
#   session_start_pipewire     # PipeWire, WirePlumber and their Pulse server, with that sink
#   session_record_start FILE  # records what reaches the sink: raw S16LE mono at 44100 Hz
#   session_record_stop        # ends the recording, all of it written
# No libpulse client of the session ever starts a sound server of its own (autospawn): a test
# has the server it started, or none.
export PULSE_CLIENTCONFIG=$session_dir/pulse-client.conf
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
session_sink=vexa_sink
session_recorder=()
session_recorder_pid=

# The Pulse protocol answers, and the null sink is where new streams go.
session_sink_ready() { [ "$(pactl get-default-sink 2>/dev/null)" = "$session_sink" ]; }

session_start_pulseaudio() {
  command -v pulseaudio >/dev/null || session_skip "pulseaudio is not installed"
  command -v parecord >/dev/null || session_skip "pulseaudio-utils is not installed"
  # The daemon looks for a session bus; without one, libdbus would start one of its own.
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  mkdir -p "$XDG_RUNTIME_DIR/pulse"
  # -n: none of the machine's configured modules, so no device is opened; only the native
  # protocol's socket in the private runtime folder and a null sink.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native" \
    -L "module-null-sink sink_name=$session_sink" >"$session_dir/pulseaudio.log" 2>&1 &
  session_pulseaudio_pid=$!
  session_track $!
  session_wait 10 session_sink_ready || session_fail "PulseAudio did not answer: $(cat "$session_dir/pulseaudio.log")"
  # From the null sink's monitor, 20 ms at a time, so that little is left unwritten at the end.
  session_recorder=(parecord "--device=$session_sink.monitor" --raw --format=s16le --rate=44100 --channels=1
    --latency-msec=20)
}

session_start_pipewire() {
  local tool
  for tool in pipewire wireplumber pipewire-pulse pw-cli pw-record pactl; do
    command -v "$tool" >/dev/null || session_skip "$tool is not installed"
  done
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  # The distribution's configuration, with a null sink added and no device monitors, so that
  # nothing of the machine's sound hardware is opened (nor logind asked about seats, which
  # WirePlumber's Bluetooth monitor does, and gives up without it).
  mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
  printf '%s\n' "context.objects = [" \
    "  { factory = adapter args = { factory.name = support.null-audio-sink node.name = $session_sink" \
    "      media.class = Audio/Sink audio.position = [ MONO ] object.linger = true } }" "]" \
    >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/90-null-sink.conf"
  local plumber=$XDG_CONFIG_HOME/wireplumber
  if wireplumber --version | grep -q 'libwireplumber 0\.4'; then
    # WirePlumber 0.4 (Debian 12) reads Lua, and enables the monitors in its files numbered 90,
    # after reading these.
    mkdir -p "$plumber/main.lua.d" "$plumber/bluetooth.lua.d"
    printf '%s\n' "alsa_monitor.enabled = false" "v4l2_monitor.enabled = false" "libcamera_monitor.enabled = false" \
      >"$plumber/main.lua.d/51-no-devices.lua"
    echo "bluez_monitor.enabled = false" >"$plumber/bluetooth.lua.d/51-no-devices.lua"
  else
    # WirePlumber 0.5 (Debian 13) takes the features of its profile from wireplumber.conf.d.
    mkdir -p "$plumber/wireplumber.conf.d"
    printf '%s\n' "wireplumber.profiles = {" "  main = {" "    hardware.audio = disabled" \
      "    hardware.bluetooth = disabled" "    hardware.video-capture = disabled" "    support.logind = disabled" \
      "  }" "}" >"$plumber/wireplumber.conf.d/51-no-devices.conf"
  fi
  pipewire >"$session_dir/pipewire.log" 2>&1 &
  session_track $!
  # WirePlumber and the Pulse server give up when PipeWire does not answer yet.
  session_wait 10 pw-cli info 0 || session_fail "PipeWire did not answer: $(cat "$session_dir/pipewire.log")"
  wireplumber >"$session_dir/wireplumber.log" 2>&1 &
  session_track $!
  pipewire-pulse >"$session_dir/pipewire-pulse.log" 2>&1 &
  session_track $!
  session_wait 10 session_sink_ready ||
    session_fail "PipeWire's Pulse server did not answer: $(tail -n 5 "$session_dir"/pipewire*.log "$session_dir/wireplumber.log")"
  # The sink's monitor, as a capture stream of PipeWire's own (stream.capture.sink): a Pulse
  # client reading the monitor gets only silence, and WirePlumber 0.5.18 links a stream that
  # names the sink itself as its target to nothing.
  session_recorder=(pw-record --target "$session_sink" -P '{ stream.capture.sink = true }' --format s16
    --rate 44100 --channels 1 --latency 20ms)
}

# session_record_start FILE: records what reaches the sink into FILE (named *.raw: PipeWire's
# recorder writes raw samples by that name) and returns once samples arrive.
session_record_start() {
  ((${#session_recorder[@]})) || session_fail "no sound server to record from"
  rm -f "$1"
  # The recorder reads the sink's samples on its main thread: left to share the processor with
  # a loaded machine's work, it misses whole periods of the sound server's graph, which then
  # are not in the recording at all. Where it may, it runs as the servers' own data threads
  # do, scheduled in real time.
  local realtime=()
  ! chrt --fifo 10 true 2>/dev/null || realtime=(chrt --fifo 10)
  "${realtime[@]}" "${session_recorder[@]}" "$1" 2>>"$session_dir/recorder.log" &
  session_recorder_pid=$!
  session_track "$session_recorder_pid"
  session_wait 5 test -s "$1" || session_fail "the recorder wrote nothing: $(cat "$session_dir/recorder.log")"
}

session_record_stop() {
  kill -INT "$session_recorder_pid" 2>/dev/null || true
  wait "$session_recorder_pid" 2>/dev/null || true
}
