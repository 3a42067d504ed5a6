#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa on one test desktop (desktops.sh), checked as a player meets it, each check
# written once for every desktop and run where the desktop can drive it:
#   opens          titled "Vexa", of its fixed size as the desktop reports it, offered no
#                  maximising but minimising, matched to its desktop entry (and on X by its class)
#   first press    a press on an edge right after the window opens draws it and the reply
#   a game         every press silent until the one that ends the game, which sounds ten tones
#                  while the marks are blue, then shows them black within ten tones and their
#                  gaps and half a second
#   restored       minimised and restored, the finished game sounds its ten tones again, blue
#                  then black, the first within a second of the restore
#   back           another workspace shown and then the game's again, the same as restored
#   after restore  "New game" and a press on an edge are answered
#   Esc            the first Esc typed ends the program within a second, with status 0
#                  (VEXA_EXIT_LIMIT_MS, longer in the sanitizer build, whose own checks run
#                  as the program exits)
# Sound goes to a PulseAudio null sink and is recorded from its monitor.
#
#   desktop_test.sh DESKTOP BUILD_DIR
set -euo pipefail
desktop=$1
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
source "$here/desktops.sh"
# Qt's Wayland plugin and the libraries under it have no frame pointers: only the slow unwinder
# names the frames that LeakSanitizer's suppressions match.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0
desktop_probe=$build/tests/ui/qt/desktop/vexa-screenshot-probe
report=$build/tests/ui/qt/desktop/tone-report
plasma_helpers=$build/tests/ui/qt/desktop/plasma
sway_helpers=$build/tests/ui/qt/desktop
desktop_use "$desktop"
desktop_start "$build/src/ui/qt/vexa"

say() { echo "$desktop, $*"; }
now() { session_now; }
alive() { kill -0 "$desktop_vexa" 2>/dev/null || session_fail "vexa died: $(tail -n 20 "$session_dir/vexa.log")"; }
# The checks run and those the desktop declares it cannot drive, for the run's last line.
checks_run=() checks_impossible=()
ran() { checks_run+=("$1"); }
# impossible CHECK WHY: CHECK is not run, for the reason the desktop gives.
impossible() {
  checks_impossible+=("$1 ($2)")
  say "$1: not run: $2"
}
# possible CHECK VERB: whether the desktop can drive VERB, which CHECK needs. One it cannot drive
# is noted with its reason; one it cannot drive without declaring why fails the run, as a check
# passed over without a word would hide a desktop that lost a verb.
possible() {
  desktop_can "$2" && return 0
  local why
  why=$(desktop_cannot "$2")
  [ -n "$why" ] || session_fail "$1 cannot run: $desktop cannot $2 and declares no desktop_cannot_${desktop_family}_$2"
  impossible "$1" "$why"
  return 1
}
# The run's last line: the checks run, and those impossible here with the desktop's reasons.
summary() {
  local run impossible
  printf -v run '%s, ' "${checks_run[@]}"
  printf -v impossible '%s; ' "${checks_impossible[@]}"
  impossible=${impossible%; }
  say "summary: run: ${run%, }; impossible: ${impossible:-none}"
}

press_x=("${session_press_x[@]}") press_y=("${session_press_y[@]}")
new_game=(88 340)
no_edges=000000000000000000000000
all_edges=111111111111111111111111

# --- opens
session_check=opens
desktop_open
info=$(desktop_info)
field() { sed -n "s/^$1=//p" <<<"$info"; }
# reported KEY: whether the desktop reported KEY. One it does not report fails the run unless the
# desktop declares why it cannot (desktop_cannot_NAME_info_KEY); then that part is noted.
reported() {
  [ -z "$(field "$1")" ] || return 0
  local why
  why=$(desktop_cannot_report "$1")
  [ -n "$why" ] || session_fail "$desktop does not report the window's $1, nor declares why it cannot: $info"
  impossible "opens: $1" "$why"
  return 1
}
# The size the desktop reports: the client area, or the window with the frame it draws itself
# where the compositor draws none (a border of 1 pixel and a title bar of 30).
size=302x368
! desktop_own_frame || size=304x400
[ "$(field title)" = Vexa ] || session_fail "the window is titled '$(field title)', not Vexa: $info"
# Through XWayland, X tells its own size and class too.
keys=(size)
! desktop_xwayland || keys+=(x_size)
for key in "${keys[@]}"; do
  ! reported $key || [ "$(field $key)" = "$size" ] || session_fail "the window is $(field $key), not $size: $info"
done
if reported maximisable; then
  [ "$(field maximisable)" = false ] || session_fail "the window can be maximised: $info"
fi
if reported minimisable; then
  [ "$(field minimisable)" = true ] || session_fail "the window cannot be minimised: $info"
fi
if reported entry; then
  [ "$(field entry)" = org.vexa.Vexa.desktop ] || session_fail "the window is matched to $(field entry): $info"
fi
if desktop_xwayland && reported x_wm_class; then
  [ "$(field x_entry)" = org.vexa.Vexa.desktop ] ||
    session_fail "the X window's class $(field x_wm_class) names no desktop entry by StartupWMClass: $info"
fi
ran opens
say "opens: $(paste -sd ' ' <<<"$info")"
desktop_look
[ "$edges" = "$no_edges" ] && [ "$marks" = ......... ] || session_fail "the window opened with $look"

session_check="first press"
if ! possible "first press" press; then
  for check in "a game" covered restored back "after restore" Esc; do impossible "$check" "$(desktop_cannot press)"; done
  summary
  exit 0
fi

# --- first press, the moment the board is on the screen
# look: desktop_look, noting whether the marks were ever all blue since blue=no.
blue=no
look() {
  desktop_look || return 1
  [ "$marks" != BBBBBBBBB ] || blue=yes
}
# look_until TEST [SECONDS]: looks until TEST holds, 5 s at most by the clock.
look_until() {
  local until=$(($(now) + ${2:-5} * 1000))
  while :; do
    look && eval "$1" && return 0
    (($(now) < until)) || return 1
    sleep 0.05
  done
}
# look_settled: looks until two looks a tenth of a second apart show the same edges, so that
# the computer's reply is on the screen too; 5 s at most by the clock.
look_settled() {
  local before until=$(($(now) + 5000))
  while (($(now) < until)); do
    before=$edges
    sleep 0.1
    look && [ "$edges" = "$before" ] && return 0
  done
  return 1
}
# The window asks for one more frame a second after it loses the focus (its presence on the
# screen, told by the compositor's answer), and a hidden window answers it by sounding nothing:
# the waits below that let it do so are that second and a margin.
focus_frame_wait=2
desktop_press "${press_x[0]}" "${press_y[0]}"
look_until '[ "${edges:0:1}" = 1 ] && [ "$(tr -cd 1 <<<"$edges" | wc -c)" -eq 2 ]' ||
  session_fail "the first press, on edge 1, did not draw it and one reply: $look"
alive
ran "first press"
say "first press: edge 1 and the reply drawn"

# --- a game to its end; a recording from before the first press to after the end
session_check="a game"
RANDOM=7
free_edge() {
  local free=() n
  for n in $(seq 0 23); do [ "${edges:n:1}" = 0 ] && free+=("$n"); done
  echo "${free[RANDOM % ${#free[@]}]}"
}
session_record_start "$session_dir/game.raw"
recording_from=$(now)
presses=1
while [ "$edges" != "$all_edges" ]; do
  n=$(free_edge)
  pressed_at=$(now)
  desktop_press "${press_x[n]}" "${press_y[n]}"
  presses=$((presses + 1))
  look_until '[ "${edges:n:1}" = 1 ]' || session_fail "press $presses on free edge $n was not drawn: $look"
  look_settled || session_fail "the picture did not settle after press $presses: $look"
done
# The end: blue while the tones sound, then black.
look_until '[ "$marks" = KKKKKKKKK ] && [ $blue = yes ]' 10 ||
  session_fail "the finished game showed ${blue/no/no blue marks, }now $marks"
black_after=$((look_at - pressed_at))
# The recording runs on half a second past the end, where a tone too many would sound.
sleep 0.5
session_record_stop
alive
line=$("$report" --expect 10 --after $((pressed_at - recording_from)) "$session_dir/game.raw") ||
  session_fail "a game of $presses presses: $line"
say "a game: $presses presses, silent but the last, which sounds $line"
# Ten times a tone and its gap, and half a second.
budget=$(sed -n 's/.*lengths \([0-9. ]*\) ms, gaps \([0-9. ]*\) ms.*/\1|\2/p' <<<"$line" | awk -F'|' '
  {n = split($1, tones, " "); m = split($2, gaps, " "); for (i = 1; i <= n; i++) t += tones[i]; for (i = 1; i <= m; i++) g += gaps[i]}
  END {printf "%d", t + g / m * n + 500}')
((black_after <= budget)) || session_fail "the marks were black $black_after ms after the last press, over $budget ms"
ran "a game"
say "a game: the marks blue, then black $black_after ms after the last press (at most $budget ms)"

# --- covered and uncovered, and the focus away and back: the game stays silent and shows what
# it showed. The other window is an X client (xmessage), on XWayland where the game is not.
# other_window X Y W H: opens it at (X, Y) of the screen, W x H, and waits until it is on top
# of the game's window or beside it; sets other (its pid).
other_window() {
  xmessage -geometry "$3x$4+$1+$2" "another window" 2>/dev/null &
  other=$!
  session_track "$other"
  session_wait 10 xdotool search --onlyvisible --class '^Xmessage$' || session_fail "the other window did not open"
  ! declare -F "${desktop_family}_place_other" >/dev/null || "${desktop_family}_place_other" "$1" "$2"
  sleep $focus_frame_wait  # the frame asked a second after losing the focus: see it answered, or not
}
close_other() {
  kill "$other"
  wait "$other" 2>/dev/null || true
}
session_check=covered
if possible covered cover; then
  command -v xmessage >/dev/null || session_fail "covered: xmessage, the other window, is not installed"
  # Over the whole window, or, where the desktop cannot tell that from a minimise, over all but
  # its title bar and the top of its client area.
  cover_top=$((look_y - 60))
  partly=desktop_partly_covered_${desktop_kind//-/_}
  if [ -n "${!partly:-}" ]; then
    say "covered: not wholly: ${!partly}"
    cover_top=$((look_y + 12))
  fi
  session_record_start "$session_dir/covered.raw"
  other_window $((look_x - 20)) "$cover_top" 360 460
  desktop_look && [ -n "$look_x" ] && session_fail "the other window did not cover the game's: $look"
  close_other
  look_until '[ -n "$look_x" ]' || session_fail "uncovered, the game's window did not show again"
  [ "$edges/$marks" = "$all_edges/KKKKKKKKK" ] || session_fail "uncovered, the window shows $look"
  other_window $((look_x > 400 ? 0 : look_x + 340)) 0 300 200
  close_other
  # The focus back: a second for anything the window would do on it (a frame, a tone) to show.
  sleep 1
  session_record_stop
  line=$("$report" --expect 0 "$session_dir/covered.raw") || session_fail "covered, uncovered, the focus away and back: $line"
  desktop_look
  [ "$edges/$marks" = "$all_edges/KKKKKKKKK" ] || session_fail "after the focus came back the window shows $look"
  ran covered
  say "covered and uncovered, the focus away and back: silent, the same picture"
fi

# --- hidden and shown again: minimised and restored, and another workspace and back
# hidden_and_shown CHECK HIDE SHOW: the window hidden by HIDE, then shown again by SHOW.
hidden_and_shown() {
  session_check=$1
  "$2"
  # The window has lost the focus, and asked its frame a second after, which a compositor no
  # longer showing it does not answer.
  sleep $focus_frame_wait
  session_record_start "$session_dir/shown.raw"
  recording_from=$(now)
  shown_at=$(now)
  "$3"
  blue=no
  look_until '[ "$marks" = KKKKKKKKK ] && [ $blue = yes ]' 10 ||
    session_fail "$1: the finished game showed ${blue/no/no blue marks, }now $marks"
  # As after the game: half a second past the end, where a tone too many would sound.
  sleep 0.5
  session_record_stop
  alive
  # The first tone within a second: the wait for the whole window to show ran not to its end.
  line=$("$report" --expect 10 --after $((shown_at - recording_from)) --first-within 1000 "$session_dir/shown.raw") ||
    session_fail "$1: $line"
  ran "$1"
  say "$1: the marks blue, then black; $line"
}
shown_again=no
if possible restored minimise; then
  hidden_and_shown restored desktop_minimise desktop_restore
  shown_again=yes
fi
if possible back away; then
  hidden_and_shown back desktop_away desktop_back
  shown_again=yes
fi

session_check="after restore"
if [ $shown_again = yes ]; then
  # --- after the restore, the game plays on
  desktop_press "${new_game[@]}"
  look_until '[ "$edges" = "$no_edges" ] && [ "$marks" = ......... ]' || session_fail "New game after the restore showed $look"
  desktop_press "${press_x[5]}" "${press_y[5]}"
  look_until '[ "${edges:5:1}" = 1 ] && [ "$(tr -cd 1 <<<"$edges" | wc -c)" -eq 2 ]' ||
    session_fail "after the restore a press on edge 6 did not draw it and one reply: $look"
  ran "after restore"
  say "after restore: New game and a press answered"
else
  impossible "after restore" "neither minimised nor on another workspace, the window was never shown again"
fi

# --- Esc
session_check=Esc
possible Esc escape || { summary; exit 0; }
escaped_at=$(now)
desktop_escape
session_wait 5 eval '! kill -0 "$desktop_vexa" 2>/dev/null' || session_fail "the first Esc did not end the program"
gone_after=$(($(now) - escaped_at))
exit_limit_ms=${VEXA_EXIT_LIMIT_MS:-1000}
((gone_after <= exit_limit_ms)) || session_fail "the program took $gone_after ms to end after Esc, over $exit_limit_ms ms"
status=0
wait "$desktop_vexa" || status=$?
((status == 0)) || session_fail "vexa ended with status $status: $(tail -n 20 "$session_dir/vexa.log")"
ran Esc
say "Esc: ended the program within $gone_after ms, status 0"
summary
