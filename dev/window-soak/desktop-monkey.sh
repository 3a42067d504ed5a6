#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The monkey on one of the test desktops (tests/ui/qt/desktop/desktops.sh), natively on Wayland
# where the desktop's name says so, by hand: for SECONDS, random presses with the desktop's
# own input (free and drawn edges, between them, "New game", "Pass"), minimising and
# restoring, and the desktop's PulseAudio stopped, resumed and killed (and started again). The
# program must live; a press on a free edge must show on the screen within a second when no
# beep is owed, and within the bound of the beeps owed before it otherwise; Esc must end it,
# with status 0. Every action goes to the log, each line with the time it took.
#
#   dev/window-soak/desktop-monkey.sh DESKTOP BUILD_DIR SECONDS [SEED] [LOG]
#   dev/window-soak/desktop-monkey.sh plasma build 1800
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: desktop-monkey.sh DESKTOP BUILD_DIR SECONDS [SEED] [LOG]" >&2; exit 2; }
kind=$1 build=$(cd "$2" && pwd) seconds=$3
RANDOM=${4:-1}
log=${5:-/dev/null}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/ui/qt/desktop/session.sh"
source "$here/../../tests/ui/qt/desktop/desktops.sh"
desktop_probe=$build/tests/ui/qt/desktop/vexa-screenshot-probe
plasma_helpers=$build/tests/ui/qt/desktop/plasma
desktop_use "$kind"
for verb in press minimise escape; do
  desktop_can "$verb" || session_fail "$kind cannot $verb: $(desktop_cannot "$verb")"
done
desktop_start "$build/src/ui/qt/vexa"
desktop_open
: >"$log"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
alive() { session_running "$desktop_vexa" || session_fail "vexa died: $(tail -n 5 "$session_dir/vexa.log")"; }
# Until this moment beeps may be owed, and a press waits behind them: each beep waits 2 s at
# most for a server that does not answer, so 10 s covers a game's end and the presses after.
owed_until=0
owe() { owed_until=$(($(now_ms) + $1)); }
stopped=0
press() { desktop_press "$1" "$2"; }
act() { echo "$(($(now_ms) - started)) $*" >>"$log"; }

started=$(now_ms)
ended=0 actions=0 games=0 presses=0 slowest=0 slowest_owed=0 minimised=0 stops=0 kills=0
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  alive
  session_wait 10 desktop_board_shown || session_fail "the board is not on the screen"
  actions=$((actions + 1))
  mapfile -t free < <(for n in $(seq 0 23); do [ "${edges:n:1}" = 0 ] && echo "$n"; done)
  roll=$((RANDOM % 100))
  ((${#free[@]} == 0)) || ended=0  # a game in play: its end is yet to be counted
  if ((${#free[@]} == 0)); then
    [[ $marks != *B* ]] || { sleep 0.2; continue; }  # the end still sounds
    act "New game after the end"
    ((ended)) || games=$((games + 1))
    ended=1
    press 88 340
  elif ((roll < 4)); then
    act minimise
    desktop_minimise
    sleep "0.$((RANDOM % 9 + 1))"
    desktop_restore
    minimised=$((minimised + 1))
    owe 10000  # a finished game sounds its end again
  elif ((roll < 7)); then
    if ((stopped)); then
      act "server resume"
      kill -CONT "$session_pulseaudio_pid"
      stopped=0
    else
      act "server stop"
      kill -STOP "$session_pulseaudio_pid"
      stopped=1 stops=$((stops + 1))
    fi
  elif ((roll < 8)); then
    act "server kill"
    kill -KILL "$session_pulseaudio_pid"
    wait "$session_pulseaudio_pid" 2>/dev/null || true
    session_start_pulseaudio
    stopped=0 kills=$((kills + 1))
  elif ((roll < 14)); then
    n=$((RANDOM % 24))
    if [ "${edges:n:1}" = 1 ]; then
      act "press drawn edge $n"
      press "${session_press_x[n]}" "${session_press_y[n]}"
      owe 10000
    fi
  elif ((roll < 17)); then
    act "press between edges"
    press 150 167
  elif ((roll < 18)); then
    act "New game"
    press 88 340
  elif ((roll < 21)); then
    act "Pass"
    press 236 340
  else
    n=${free[RANDOM % ${#free[@]}]}
    act "press free edge $n"
    pressed=$(now_ms)
    press "${session_press_x[n]}" "${session_press_y[n]}"
    presses=$((presses + 1))
    owed=$((stopped || pressed < owed_until))
    until desktop_look && [ "${edges:n:1}" = 1 ]; do
      alive
      waited=$(($(now_ms) - pressed))
      if ((waited > (owed ? 12000 : 1000))); then
        session_fail "free edge $n not drawn $waited ms after its press (beeps owed: $owed)"
      fi
      sleep 0.02
    done
    took=$((look_at - pressed))
    if ((owed)); then
      ((took <= slowest_owed)) || slowest_owed=$took
    else
      ((took <= slowest)) || slowest=$took
    fi
    # The press may end the game, whose ten beeps are then owed.
    [[ $edges == *0* ]] || owe 10000
  fi
done
((stopped == 0)) || kill -CONT "$session_pulseaudio_pid"
act escape
esc=$(now_ms)
desktop_escape
status=0
wait "$desktop_vexa" || status=$?
((status == 0)) || session_fail "vexa ended with status $status on Esc"
echo "desktop-monkey on $kind: $actions actions in $seconds s, $games games to the end, $presses presses on free edges;" \
  "$minimised minimised and restored, the sound server stopped $stops times and killed $kills"
echo "  a free edge on the screen after at most $slowest ms with no beep owed, $slowest_owed ms behind beeps owed;" \
  "Esc ended the program after $(($(now_ms) - esc)) ms, status 0"
