#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa in a private desktop with a real sound server, pressed with real pointer
# events, and what reaches the server's null sink recorded for each press: a press on a drawn
# edge gives two tones, the press that ends a game ten, every other press none; each tone lasts
# 80 to 120 ms, with at least 50 ms of silence between two. Under PulseAudio the server is also
# restarted, ended and stopped (SIGSTOP): the window answers its pings within a second while
# the server does not answer, and sounds again once it does.
# With "none", no server at all: the window plays a whole game and answers its last press with
# the finished picture at once, without waiting on a server that is not there.
#
#   sound_test.sh pulseaudio|pipewire|none BUILD_DIR
set -euo pipefail
server=$1
build=$(cd "$2" && pwd)
report=$build/tests/ui/qt/desktop/tone-report
probe=$build/tests/ui/qt/desktop/vexa-screenshot-probe
watch=$build/tests/ui/qt/desktop/vexa-ping-watch
source "$(dirname "$0")/session.sh"

session_start_x
session_start_bus
case $server in
  pulseaudio) session_start_pulseaudio ;;
  pipewire) session_start_pipewire ;;
  none) ;;
  *) session_fail "no such server: $server" ;;
esac

session_start_vexa "$build/src/ui/qt/vexa"
window=$session_window
alive() { kill -0 "$session_vexa" 2>/dev/null || session_fail "vexa died: $(cat "$session_dir/vexa.log")"; }
# Esc ends the program, which must then exit cleanly.
finish() {
  xdotool windowfocus --sync "$window" key Escape
  session_vexa_ended
}

press_x=("${session_press_x[@]}") press_y=("${session_press_y[@]}")
new_game=(88 340) pass=(236 340) between_edges=(150 167)

# look: reads the window from the X server. Sets edges, one character per edge (1 drawn,
# 0 free), and marks, one per box row by row (. none, K black, B blue), as
# vexa-screenshot-probe reads them from the shot.
look() {
  session_shoot || session_fail "no screenshot of the window"
  local seen
  seen=$("$probe" "$session_dir/shot.png") || session_fail "the shot of the window shows no board: $seen"
  edges=$(sed -n 's/.* edges=\([01]*\) .*/\1/p' <<<"$seen")
  marks=${seen##* marks=}
}
all_drawn=111111111111111111111111
free_edges() {
  local n
  for n in $(seq 0 23); do [ "${edges:n:1}" = 0 ] && echo "$n"; done
  return 0
}

# The lattice, once the first frame is there.
session_wait 10 session_board_shown || session_fail "the board was not painted"
look
[ "$edges" = 000000000000000000000000 ] || session_fail "edges drawn before any press: $edges"
# The same free edges in the same order from run to run; the computer's replies vary.
RANDOM=7
pick() {
  local free
  mapfile -t free < <(free_edges)
  echo "${free[RANDOM % ${#free[@]}]}"
}

if [ "$server" = none ]; then
  # No server: a game played to its end, each press answered; the last press's picture, all
  # edges and nine black marks, comes at once, and so does the answer to "New game" pressed
  # right after it, which the window takes only once the ten beeps are done: within a second,
  # where ten tones take about 1.7 s.
  [ ! -e "$XDG_RUNTIME_DIR/pulse/native" ] || session_fail "a sound server is listening"
  # Edge n drawn, and at the game's end its marks black too.
  drawn_and_done() { look && [ "${edges:n:1}" = 1 ] && { [ "$edges" != "$all_drawn" ] || [ "$marks" = KKKKKKKKK ]; }; }
  cleared() { look && [ "$edges" = 000000000000000000000000 ]; }
  presses=0
  while [ "$edges" != "$all_drawn" ]; do
    n=$(pick)
    before=$edges
    start=$(date +%s%N)
    xdotool mousemove --window "$window" "${press_x[n]}" "${press_y[n]}" click 1
    presses=$((presses + 1))
    session_wait 5 drawn_and_done || true
    alive
    [ "${edges:n:1}" = 1 ] || session_fail "press $presses on free edge $n was not drawn ($before -> $edges)"
    if [ "$edges" != "$all_drawn" ]; then
      sleep 0.05  # the computer's reply, drawn at once after the press's
      look
    fi
  done
  [ "$marks" = KKKKKKKKK ] || session_fail "the finished game shows marks $marks, not nine black ones"
  xdotool mousemove --window "$window" "${new_game[@]}" click 1
  session_wait 5 cleared || true
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [ "$edges" = 000000000000000000000000 ] || session_fail "New game after the end did not clear the board"
  ((elapsed < 1000)) || session_fail "the game's last press and New game were answered after $elapsed ms"
  # Pulse clients of this session must not have started a server of their own.
  [ ! -e "$XDG_RUNTIME_DIR/pulse/native" ] || session_fail "a sound server was started"
  finish
  echo "no sound server: $presses presses to the end of the game; the last one and New game answered in $elapsed ms"
  exit 0
fi

# hear_out TONES: once a press has been answered, records on until TONES tones have ended (on a
# loaded machine the server may play them late), at most ten seconds by the clock, then a
# little longer so that a tone too many would be heard too, and stops the recording.
hear_out() {
  if (($1 > 0)); then
    session_wait 10 "$report" --expect "$1" "$session_dir/step.raw" || true
    sleep 0.3  # a tone too many would have begun by then
  fi
  session_record_stop
}

# step NAME TONES X Y: records what reaches the sink while the pointer presses at (X, Y) and
# until the window can have sounded all it will, then checks the tones.
step() {
  local name=$1 tones=$2 line
  session_record_start "$session_dir/step.raw"
  xdotool mousemove --window "$window" "$3" "$4" click 1
  sleep 0.8
  look
  hear_out "$tones"
  alive
  line=$("$report" --expect "$tones" "$session_dir/step.raw") || session_fail "$name: $line"
  echo "$server, $name: $line"
}

# "Pass" on the empty board lets the computer draw first.
step "Pass" 0 "${pass[@]}"
[ "$edges" != 000000000000000000000000 ] || session_fail "the computer drew nothing after Pass"
drawn=$(echo "$edges" | grep -bo 1 | head -n 1 | cut -d: -f1)
step "a press between edges" 0 "${between_edges[@]}"
step "a press on drawn edge $drawn" 2 "${press_x[drawn]}" "${press_y[drawn]}"

if [ "$server" = pulseaudio ]; then
  end_pulseaudio() {
    kill "$session_pulseaudio_pid"
    wait "$session_pulseaudio_pid" 2>/dev/null || true
  }
  # The server restarts while the window is idle, as on an upgrade: the window's connection is
  # gone, and the next beep already reaches the new server.
  end_pulseaudio
  session_start_pulseaudio
  step "a press on drawn edge $drawn after the server restarted" 2 "${press_x[drawn]}" "${press_y[drawn]}"
  # refused_then_free SECONDS: presses the drawn edge, then a free one, n, and waits up to
  # SECONDS by the clock for n to be drawn.
  refused_then_free() {
    n=$(pick)
    xdotool mousemove --window "$window" "${press_x[drawn]}" "${press_y[drawn]}" click 1 \
      mousemove --window "$window" "${press_x[n]}" "${press_y[n]}" click 1
    session_wait "$1" edge_n_drawn || true
  }
  edge_n_drawn() { look && [ "${edges:n:1}" = 1 ]; }
  # The server goes away: the window plays on; it connects again at the first beep once the
  # server is back.
  end_pulseaudio
  refused_then_free 5
  alive
  [ "${edges:n:1}" = 1 ] || session_fail "without the server, free edge $n was not drawn"
  session_start_pulseaudio
  step "a press on drawn edge $drawn with the server back" 2 "${press_x[drawn]}" "${press_y[drawn]}"
  # The server stops answering, as a hung one does: the window's thread is never held, though
  # two beeps wait on the server; they fall back after their bound, and the press on a free edge
  # that came after them is then answered. Once the server answers again, so do the beeps.
  kill -STOP "$session_pulseaudio_pid"
  "$watch" "$window" >"$session_dir/pings" &
  watcher=$!
  refused_then_free 8
  sleep 1  # the pings of a second more, the beeps having fallen back
  kill -TERM "$watcher"
  wait "$watcher" || true
  kill -CONT "$session_pulseaudio_pid"
  alive
  [ "${edges:n:1}" = 1 ] || session_fail "with the server stopped, free edge $n was not drawn"
  longest=$(sed -n 's/.*longest_ms=\([0-9]*\).*/\1/p' "$session_dir/pings")
  ((longest < 1000)) || session_fail "with the server stopped, a ping waited $longest ms"
  echo "$server stopped: free edge $n drawn after the beeps owed, the longest ping $longest ms"
  sleep 1  # the server, resumed, through with what waited on it
  step "a press on drawn edge $drawn with the server answering again" 2 "${press_x[drawn]}" "${press_y[drawn]}"
fi

presses=0
while [ "$edges" != "$all_drawn" ]; do
  n=$(pick)
  before=$edges
  session_record_start "$session_dir/step.raw"
  xdotool mousemove --window "$window" "${press_x[n]}" "${press_y[n]}" click 1
  presses=$((presses + 1))
  sleep 0.8
  look
  [ "${edges:n:1}" = 1 ] || session_fail "press $presses on free edge $n was not drawn ($before -> $edges)"
  tones=0 name="free edge $n"
  if [ "$edges" = "$all_drawn" ]; then
    tones=10 name="free edge $n, the end of the game"
  fi
  hear_out "$tones"
  alive
  line=$("$report" --expect "$tones" "$session_dir/step.raw") || session_fail "$name: $line"
  [ "$tones" = 0 ] || echo "$server, $name: $line"
done
echo "$server, $((presses - 1)) presses on free edges before the end: no tones"
look
[ "$marks" = KKKKKKKKK ] || session_fail "the finished game shows marks $marks, not nine black ones"

step "New game" 0 "${new_game[@]}"
[ "$edges" = 000000000000000000000000 ] || session_fail "New game left edges drawn: $edges"
finish
