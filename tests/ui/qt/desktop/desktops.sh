#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The test desktops behind one set of verbs, sourced after session.sh: each check of the window
# is written once against these verbs and run on every desktop that can drive it.
#
#   desktop_use NAME             # openbox, xfwm4, muffin, marco, metacity, weston, gnome,
#                                # gnome-xwayland, plasma, plasma-xwayland, sway, sway-xwayland,
#                                # labwc, labwc-xwayland
#   desktop_start PROGRAM        # the desktop, private to the test, with a PulseAudio null sink,
#                                # and PROGRAM installed in it as vexa
#   desktop_open                 # starts the game on it and waits for its board on the screen;
#                                # sets desktop_vexa (pid)
#   desktop_info                 # what the desktop knows of the window, key=value a line:
#                                #   title, size (WxH, the frame where the window draws its own),
#                                #   maximisable, minimisable, entry (the desktop entry the
#                                #   desktop matches it to); for an X window of XWayland also
#                                #   x_wm_class and x_entry, the entry that its class names
#   desktop_look                 # a screenshot, read: sets look (the probe's line), look_x and
#                                # look_y (the client area on the screen), edges, marks, and
#                                # look_at, the moment (ms) by which the screen was so
#   desktop_press X Y            # a real pointer press and release at (X, Y) of the client area
#   desktop_escape               # Esc typed on the keyboard, the window having the focus
#   desktop_minimise, desktop_restore
#   desktop_away, desktop_back   # another workspace shown, then the game's again
#   desktop_can VERB             # whether this desktop can drive VERB (press, escape, minimise,
#                                # away, cover: another window over the game's)
#   desktop_cannot VERB          # why not, one line
#
#   desktop_own_frame            # whether the window draws its own frame there, which is then
#                                # in the size the desktop reports
#   desktop_cannot_report FIELD  # why the desktop does not report FIELD of desktop_info, or
#                                # nothing where it should
#
# Each desktop NAME is a file NAME.sh. Where the window draws its own frame (the compositor
# drawing none), desktop_own_frame_KIND (KIND the name with - as _) says why.
# A desktop NAME defines NAME_start, NAME_open PROGRAM (starts it, sets desktop_vexa, returns
# once the desktop manages its window), NAME_info, NAME_shoot FILE (the whole screen as PNG),
# and, where it can, NAME_shoot_area FILE X Y W H (that part of the screen), NAME_press_screen
# X Y, NAME_escape, NAME_minimise and NAME_restore, NAME_away and NAME_back; where it cannot,
# desktop_cannot_NAME_VERB holds the reason. A desktop that places new windows itself, whatever
# they ask, defines NAME_place_other X Y, which moves the checks' other window there. Where the
# game cannot tell a window wholly covered from a minimised one, desktop_partly_covered_NAME says
# why, and the check of covering leaves the top of the window showing.

desktop_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
desktop_kind=
desktop_family=
desktop_on_x=  # set by a window manager on X (x_desktop.sh)
desktop_vexa=
desktop_x_window=
desktop_probe=${desktop_probe:-}

desktop_use() {
  desktop_kind=$1
  desktop_family=${1%-xwayland}
  case $desktop_family in
    weston | openbox | xfwm4 | muffin | marco | metacity | gnome | plasma | sway | labwc)
      source "$desktop_here/$desktop_family.sh" ;;
    *) session_fail "no such desktop: $1" ;;
  esac
}

# The game through XWayland where the desktop's name says so, else natively.
desktop_xwayland() { [[ $desktop_kind == *-xwayland ]]; }
desktop_platform() { if desktop_xwayland || [ -n "$desktop_on_x" ]; then echo xcb; else echo wayland; fi; }

desktop_start() {
  # The game as if installed: its desktop entry where the desktop looks for the entries it
  # matches windows to, and its program on the PATH, without which GLib takes the entry for
  # one of a program not installed and GNOME Shell passes it over.
  mkdir -p "$XDG_DATA_HOME/applications" "$session_dir/bin"
  cp "$desktop_here/../../../../data/org.vexa.Vexa.desktop" "$XDG_DATA_HOME/applications/"
  ln -s "$1" "$session_dir/bin/vexa"
  export PATH=$session_dir/bin:$PATH
  "${desktop_family}_start"
  session_start_pulseaudio
}

desktop_can() {
  local verb=$1
  [ "$verb" != press ] || verb=press_screen
  # The other window that covers the game's is an X client, which every desktop with X shows.
  [ "$verb" != cover ] || { [ -z "$(desktop_cannot cover)" ]; return; }
  declare -F "${desktop_family}_$verb" >/dev/null && [ -z "$(desktop_cannot "$1")" ]
}
desktop_cannot() {
  local reason="desktop_cannot_${desktop_kind//-/_}_$1"
  [ -n "${!reason:-}" ] && { echo "${!reason}"; return; }
  reason="desktop_cannot_${desktop_family}_$1"
  echo "${!reason:-}"
}

desktop_own_frame() {
  local own="desktop_own_frame_${desktop_kind//-/_}"
  [ -n "${!own:-}" ]
}
# A field of desktop_info that the desktop cannot report is declared as desktop_cannot_NAME_info_FIELD.
desktop_cannot_report() { desktop_cannot "info_$1"; }

desktop_open() {
  "${desktop_family}_open" "$session_dir/bin/vexa"
  session_wait 10 desktop_board_shown || session_fail "the board did not come on the screen: $(cat "$session_dir/vexa.log")"
}

desktop_info() { "${desktop_family}_info"; }

desktop_board_shown() { desktop_look && [ -n "$look_x" ]; }

# Once the board is found, a desktop that can shoot part of the screen shoots only the window
# and a margin around it (desktop_area, X Y W H), until the board is not found there: a sixth
# of the pixels to grab, encode and read, so that a look on a loaded machine sees a change
# within a tenth of a second or so, not half a second.
desktop_area=
desktop_look() {
  look= look_x= look_y= edges= marks=
  # The shot's top-left corner on the screen.
  local shot_x=0 shot_y=0
  if [ -n "$desktop_area" ] && declare -F "${desktop_family}_shoot_area" >/dev/null &&
    "${desktop_family}_shoot_area" "$session_dir/screen.png" $desktop_area 2>/dev/null; then
    read -r shot_x shot_y _ <<<"$desktop_area"
  else
    "${desktop_family}_shoot" "$session_dir/screen.png" || return 1
  fi
  look_at=$(($(date +%s%N) / 1000000))  # the screen was as the shot shows it by then
  desktop_area=
  look=$("$desktop_probe" "$session_dir/screen.png") || return 1
  [[ $look =~ ^board\ at\ ([0-9]+),([0-9]+)\ (.*\ edges=([01]+)\ .*\ marks=(.*))$ ]] || return 1
  look_x=$((shot_x + BASH_REMATCH[1])) look_y=$((shot_y + BASH_REMATCH[2]))
  edges=${BASH_REMATCH[4]} marks=${BASH_REMATCH[5]}
  look="board at $look_x,$look_y ${BASH_REMATCH[3]}"
  local x=$((look_x > 40 ? look_x - 40 : 0)) y=$((look_y > 60 ? look_y - 60 : 0))
  desktop_area="$x $y $((look_x - x + 342)) $((look_y - y + 408))"
}

desktop_press() { "${desktop_family}_press_screen" $((look_x + $1)) $((look_y + $2)); }
desktop_escape() { "${desktop_family}_escape"; }
desktop_minimise() { "${desktop_family}_minimise"; }
desktop_restore() { "${desktop_family}_restore"; }
desktop_away() { "${desktop_family}_away"; }
desktop_back() { "${desktop_family}_back"; }

# On X (openbox, and the X windows of XWayland): the game's window, found by its process (a
# window manager's frame may bear the same title and process, not the same class), and what the
# window manager and the task
# bars read of it.
#   x_window_of PID        # the id of its window titled Vexa, once it is mapped
x_window_of() { timeout 20 xdotool search --sync --onlyvisible --all --pid "$1" --class '^Vexa$' | head -n 1; }
#   x_window_info WINDOW   # title, size, maximisable, minimisable and the entry its WM_CLASS names
x_window_info() {
  local class entry
  echo "title=$(xdotool getwindowname "$1")"
  echo "size=$(xwininfo -id "$1" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w "x" h}')"
  # The rule of the task bars that go by WM_CLASS: the entry whose StartupWMClass is the class.
  class=$(xprop -id "$1" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
  entry=$(grep -lx "StartupWMClass=$class" "$XDG_DATA_HOME"/applications/*.desktop 2>/dev/null | head -n 1)
  echo "wm_class=$class"
  echo "entry=$(basename "${entry:-none}")"
}

# On a compositor with XWayland beside it (GNOME, Plasma): starts PROGRAM on the desktop's
# platform, waits until HAS_WINDOW (a command) finds its window, else fails naming COMPOSITOR,
# and sets desktop_x_window to its X window through XWayland, empty when native.
desktop_open_on_compositor() {
  local program=$1 has_window=$2 compositor=$3
  QT_QPA_PLATFORM=$(desktop_platform) "$program" 2>"$session_dir/vexa.log" &
  desktop_vexa=$!
  session_track "$desktop_vexa"
  session_wait 20 "$has_window" || session_fail "$compositor shows no window of vexa: $(cat "$session_dir/vexa.log")"
  desktop_x_window=
  if desktop_xwayland; then
    desktop_x_window=$(x_window_of "$desktop_vexa") || session_fail "no X window titled Vexa on $compositor's XWayland"
  fi
}
# What X tells of desktop_x_window, where there is one, as x_size, x_wm_class and x_entry.
desktop_x_info() {
  [ -z "$desktop_x_window" ] || x_window_info "$desktop_x_window" | sed -n 's/^\(size\|wm_class\|entry\)=/x_\1=/p'
}

