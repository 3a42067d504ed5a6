#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Starts the program vexa in a private X server, presses an edge with a real pointer event,
# checks a screenshot, and ends the program with Esc. Needs Xvfb, xdotool and ImageMagick.
#
#   press_edge_in_x_server.sh VEXA
set -euo pipefail
program=$1

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private server; -noreset and a client that stays connected keep it from resetting between
# the short-lived clients below.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR=$work
xdotool sleep 600 &
pids+=($!)

# An argument Qt does not take is ignored.
"$program" --not-an-option 2>"$work/vexa.log" &
vexa=$!
pids+=("$vexa")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vexa$' | head -n 1) || fail "no window appeared"

# The colour of one pixel of the window, as #RRGGBB.
pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
shoot() { import -window "$window" "$work/shot.png"; }
# Takes screenshots until the pixel (X, Y) is black, at most TRIES of them a tenth of a second apart.
shoot_until_black() {
  for _ in $(seq "$3"); do
    shoot
    [ "$(pixel "$1" "$2")" = "#000000" ] && return 0
    sleep 0.1
  done
  return 1
}

# The lattice: the left end of the top line, once the first frame is there.
shoot_until_black 30 46 100 || fail "the board was not painted"
[ "$(pixel 64 43)" != "#000000" ] || fail "edge 1 is drawn before any press"

# A real press on edge 1 (960, 700 twips), the top edge of box (1, 1).
xdotool mousemove --window "$window" 64 46 click 1
shoot_until_black 64 43 50 || fail "the pressed edge was not drawn"

# Exactly two bars: the human's edge and the computer's reply. Each bar is probed off the
# lattice line that runs through it.
drawn=0
for a in 0 1 2 3; do
  for i in 0 1 2; do
    [ "$(pixel $(((960 + 1290 * i) / 15)) $(((640 + 1200 * a) / 15)))" = "#000000" ] && drawn=$((drawn + 1))
  done
done
for b in 0 1 2 3; do
  for r in 0 1 2; do
    [ "$(pixel $(((250 + 1290 * b) / 15)) $(((1300 + 1200 * r) / 15)))" = "#000000" ] && drawn=$((drawn + 1))
  done
done
[ "$drawn" -eq 2 ] || fail "$drawn bars drawn after one press, not 2"

# Esc, typed on the keyboard into the focused window, ends the program.
xdotool windowfocus --sync "$window"
xdotool key Escape
for _ in $(seq 100); do kill -0 "$vexa" 2>/dev/null || break; sleep 0.05; done
kill -0 "$vexa" 2>/dev/null && fail "Esc did not end the program"
wait "$vexa" || fail "vexa ended with status $?: $(cat "$work/vexa.log")"
echo "$program: painted, pressed, answered, ended by Esc"
