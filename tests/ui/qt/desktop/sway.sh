#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# sway's desktop for the window's tests, sourced after session.sh: sway headless on one output
# of 1024 x 768, with its XWayland, private to the test like the rest of the session. It is
# driven through its own interfaces: its IPC (swaymsg) for what it knows of the window and for
# hiding it in the scratchpad or on another workspace, its screencopy (grim) for screenshots, and
# for input a virtual pointer (vexa-virtual-pointer, built beside the probe, in the folder
# sway_helpers names) and a virtual keyboard (wtype) of its seat.
#
#   sway_start                  # sway; exports WAYLAND_DISPLAY (a path), DISPLAY and SWAYSOCK
#   sway_msg COMMAND            # a command of sway's, failing unless sway says it succeeded

sway_helpers=${sway_helpers:-}

# Through XWayland, the game is told nothing when sway stops showing its window, in the
# scratchpad or on another workspace: X keeps it mapped, in the normal state, unobscured, with no
# _NET_WM_STATE_HIDDEN and no _NET_WM_DESKTOP; only the focus goes, as it goes to any window
# opened beside it. XWayland's own surface gets no frame callbacks then, but XWayland passes
# nothing of it on: Present's MSC ticks 60 times a second shown and hidden alike, for
# PresentNotifyMSC and for pixmaps presented (copied, there being no GPU to flip with).
desktop_cannot_sway_xwayland_minimise="through XWayland the game is told nothing when sway hides its window: X keeps it mapped, normal and unobscured, and Present's MSC runs on at 60 Hz; only the focus goes, as to a window beside it"
desktop_cannot_sway_xwayland_restore=$desktop_cannot_sway_xwayland_minimise
desktop_cannot_sway_xwayland_away=$desktop_cannot_sway_xwayland_minimise
desktop_cannot_sway_xwayland_back=$desktop_cannot_sway_xwayland_minimise
# sway matches an X window to no desktop entry: the task bars go by its class (x_entry).
desktop_cannot_sway_xwayland_info_entry="sway matches an X window to no desktop entry; its class names one (x_entry)"
# From sway 1.8 on, which draws through wlroots' scene, a surface that opaque windows cover
# wholly gets no frame callbacks, as one not shown at all, and the window counts itself away.
desktop_partly_covered_sway=
sway_width=1024 sway_height=768
sway_window_id=

# sway refuses to run as root: under root the compositor runs as nobody, in a folder of its own
# that nobody owns, inside the session's, which nobody may cross but not read. Its clients stay
# the test's own: root reaches any socket, and XWayland is told to let root in.
sway_user=()
sway_prepare_user() {
  local dir=$1
  mkdir -p "$dir/run"
  if ((EUID == 0)); then
    sway_user=(setpriv --reuid nobody --regid "$(id -g nobody)" --clear-groups --)
    chmod 711 "$session_dir"
    chown -R nobody "$dir"
  fi
  chmod 700 "$dir/run"
}

sway_start() {
  local tool dir=$session_dir/sway
  for tool in sway swaymsg grim wtype jq Xwayland xhost xdotool; do
    command -v "$tool" >/dev/null || session_skip "$tool is not installed"
  done
  [ -x "$sway_helpers/vexa-virtual-pointer" ] || session_fail "no vexa-virtual-pointer in '$sway_helpers'"
  local version
  version=$(sway --version | sed -n 's/^sway version \([0-9]*\.[0-9]*\).*/\1/p')
  [ "$(printf '%s\n' 1.8 "$version" | sort -V | head -n 1)" != 1.8 ] ||
    desktop_partly_covered_sway="sway $version answers no frame of a wholly covered Wayland window, as of a hidden one"
  desktop_xwayland || session_need_qt_wayland
  sway_prepare_user "$dir"
  # XWayland put at once where every X server puts its socket, and let the test's user in.
  [ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
  local let_in=true
  ((EUID != 0)) || let_in="xhost +si:localuser:root"
  # The cursor hidden a millisecond after each motion: on the headless output sway draws it into
  # the picture that the screenshots copy, where it would sit on the edge just pressed. Hidden,
  # it leaves the surface under it, as a mouse put down would not; the next motion enters again.
  # The other window of the checks (xmessage) floats as the game's does, or else, tiled, it
  # would stay under it. sway starts the last command once it listens, with its clients'
  # environment.
  printf '%s\n' "output * resolution ${sway_width}x$sway_height position 0 0" 'xwayland force' \
    'seat * hide_cursor 1' 'focus_follows_mouse no' 'for_window [class="Xmessage"] floating enable' \
    "exec sh -c '$let_in >/dev/null 2>&1; env >$dir/env.new && mv $dir/env.new $dir/env'" >"$dir/config"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$dir" XDG_RUNTIME_DIR="$dir/run" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${sway_user[@]}" sway -c "$dir/config" >"$session_dir/sway.log" 2>&1 &
  session_track $!
  session_on_end sway_stop
  session_wait 20 test -s "$dir/env" || session_fail "sway did not start: $(tail -n 20 "$session_dir/sway.log")"
  local name
  name=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$dir/env")
  export WAYLAND_DISPLAY=$dir/run/$name
  DISPLAY=$(sed -n 's/^DISPLAY=//p' "$dir/env") SWAYSOCK=$(sed -n 's/^SWAYSOCK=//p' "$dir/env")
  export DISPLAY SWAYSOCK
  [ -n "$name" ] && [ -n "$DISPLAY" ] && [ -n "$SWAYSOCK" ] || session_fail "sway named no Wayland socket, X display or IPC socket"
  # Its XWayland, ended with it by its own id: sway leaves it to end by itself.
  session_wait 10 xdpyinfo || session_fail "sway's XWayland does not let the test in: $(tail -n 20 "$session_dir/sway.log")"
  local xwayland
  xwayland=$(pgrep -x Xwayland -a | awk -v display="$DISPLAY" '$3 == display {print $1}')
  [ -z "$xwayland" ] || session_track "$xwayland"
  # One pointer and one keyboard for the whole session, made before the game opens: a device
  # made for a press gives the seat a capability that the game binds only after being told, and
  # the press, sent at once, reaches nobody. The keyboard is wtype's, holding its device until
  # the session ends it; each key then goes through a wtype of its own, whose device the game
  # is told of while the first one's keeps it bound.
  coproc sway_pointer { exec "$sway_helpers/vexa-virtual-pointer" 2>"$session_dir/virtual-pointer.log"; }
  session_track "$sway_pointer_PID"
  sway_pointer sync || session_fail "sway's virtual pointer did not answer: $(cat "$session_dir/virtual-pointer.log")"
  wtype -s 2000000 -k F24 2>"$session_dir/wtype.log" &
  session_track $!
  session_wait 10 sway_has_keyboard || session_fail "sway's seat has no keyboard: $(cat "$session_dir/wtype.log")"
}

sway_stop() { swaymsg exit && session_wait 5 eval '! swaymsg -t get_version'; }

sway_msg() {
  local reply
  reply=$(swaymsg -- "$1" 2>&1) && ! grep -q '"success": false' <<<"$reply" || { echo "sway: $1: $reply" >&2; return 1; }
}

sway_pointer() {
  local reply=
  echo "$*" >&"${sway_pointer[1]}" && read -r -t 5 -u "${sway_pointer[0]}" reply && [ "$reply" = ok ] ||
    { echo "vexa-virtual-pointer: $*: ${reply:-no answer}" >&2; return 1; }
}

# The seat's capabilities: 1 pointer, 2 keyboard.
sway_has_keyboard() { (($(swaymsg -t get_seats | jq '[.[].capabilities] | max') & 2)); }

# The game's window in sway's tree, as JSON: the view of its process titled Vexa, wherever it is,
# the scratchpad included.
sway_window() {
  swaymsg -t get_tree | jq -c --argjson pid "$desktop_vexa" \
    'first(.. | objects | select((.type == "con" or .type == "floating_con") and .pid == $pid and .name == "Vexa"))'
}
sway_has_window() {
  local window
  window=$(sway_window) && [ -n "$window" ] || return 1
  sway_window_id=$(jq .id <<<"$window")
}

sway_open() { desktop_open_on_compositor "$1" sway_has_window sway; }

# What sway knows of the window. sway offers no maximising: what comes closest is tiling, which
# stretches a window to its tile, so the window is maximisable where it tiles; a window whose
# least and greatest sizes are the same floats, at its size. Any window can go to the
# scratchpad, sway's minimising. The entry is the one named by the app id, as the task bars of
# wlroots desktops find it; for an X window what X tells.
sway_info() {
  local window entry
  window=$(sway_window) && [ -n "$window" ] || session_fail "sway did not say what it knows of the window"
  jq -r '"title=" + .name, "size=\(.window_rect.width)x\(.window_rect.height)",
    "maximisable=\(.type != "floating_con")", "minimisable=true"' <<<"$window"
  if [ -z "$desktop_x_window" ]; then
    entry=$(jq -r '.app_id // "none"' <<<"$window").desktop
    [ -f "$XDG_DATA_HOME/applications/$entry" ] || entry="none (app id $entry)"
    echo "entry=$entry"
  else
    desktop_x_info
  fi
}

# The verbs of desktops.sh.
sway_shoot() { grim -l 1 "$1"; }
sway_shoot_area() { grim -l 1 -g "$2,$3 $4x$5" "$1"; }
sway_press_screen() { sway_pointer click "$1" "$2" "$sway_width" "$sway_height"; }
sway_escape() { sway_msg "[con_id=$sway_window_id] focus" && wtype -k Escape; }
sway_minimise() { sway_msg "[con_id=$sway_window_id] move scratchpad" || session_fail "sway did not hide the window"; }
sway_restore() { sway_msg "[con_id=$sway_window_id] scratchpad show" || session_fail "sway did not show the window"; }
# sway centres a floating window, whatever place it asks for.
sway_place_other() { sway_msg "[class=\"Xmessage\"] move absolute position $1 $2"; }
# Another workspace, empty, and back to the game's.
sway_workspace=
sway_away() {
  sway_workspace=$(swaymsg -t get_workspaces | jq -r '.[] | select(.focused) | .name')
  sway_msg "workspace vexa-away" || session_fail "sway did not switch to another workspace"
}
sway_back() { sway_msg "workspace $sway_workspace" || session_fail "sway did not switch back to the game's workspace"; }
