#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa under openbox: the manager frames it with the title "Vexa", cannot resize or
# maximise it, and opens it where the program asked, centred on the screen.
#
#   openbox_frame_test.sh VEXA
set -euo pipefail
vexa=$1
source "$(dirname "$0")/session.sh"
for tool in wmctrl xwininfo; do command -v "$tool" >/dev/null || session_skip "$tool is not installed"; done
# An odd size, so that a window merely placed at a fixed spot is not centred by chance.
screen_w=1100 screen_h=900
session_start_x "${screen_w}x${screen_h}"
session_start_bus
session_start_openbox
session_start_vexa "$vexa"
window=$session_window
hex=$(printf '0x%08x' "$window")
session_wait 10 session_board_shown || session_fail "the board was not painted"

# The client area's place on the screen and its size, as "X Y W H".
client() {
  xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# Managed and titled: the manager's own list names the window "Vexa".
wmctrl -l | grep -Eq "^$hex +[-0-9]+ +[^ ]+ +Vexa$" || session_fail "wmctrl -l does not list $hex as Vexa: $(wmctrl -l)"
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9]\+' | tr '\n' ' ')"
[ "${top:-0}" -gt 0 ] || session_fail "no title bar: _NET_FRAME_EXTENTS is '$left $right $top $bottom'"

# Fixed in size: the hints say so, the manager offers neither resizing nor maximising, and
# requests to resize or maximise leave the client area as it is.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 302 by 368' <<<"$hints" || session_fail "minimum size is not 302 x 368: $hints"
grep -q 'maximum size: 302 by 368' <<<"$hints" || session_fail "maximum size is not 302 x 368: $hints"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
grep -Eq '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$actions" && session_fail "the manager offers to resize: $actions"

# Centred: the program puts the frame's top-left corner where a centred client area's would
# be, as it cannot know the decoration before the window is mapped, so the client area lies
# off centre by exactly the frame's left and top extents. One pixel of rounding either way.
read -r x y w h < <(client)
[ "$w x $h" = "302 x 368" ] || session_fail "the client area is $w x $h"
want_x=$(((screen_w - 302) / 2 + left)) want_y=$(((screen_h - 368) / 2 + top))
((x >= want_x - 1 && x <= want_x + 1 && y >= want_y - 1 && y <= want_y + 1)) ||
  session_fail "the client area is at $x,$y, not centred at $want_x,$want_y (frame extents $left $right $top $bottom)"

# A move with a resize through the manager: the move is done, the resize is not.
wmctrl -i -r "$hex" -e 0,40,30,500,600
moved() { read -r x y _ < <(client) && [ "$x,$y" != "$want_x,$want_y" ]; }
session_wait 5 moved || session_fail "the manager did not move the window"
for request in "xdotool windowsize $window 400 500" "wmctrl -i -r $hex -b add,maximized_vert,maximized_horz" \
  "wmctrl -i -r $hex -b add,fullscreen"; do
  $request
  sleep 0.3  # the manager's answer, had it resized: there is no event for one refused
  read -r _ _ w h < <(client)
  [ "$w x $h" = "302 x 368" ] || session_fail "after '$request' the client area is $w x $h"
done
echo "framed as Vexa (extents $left $right $top $bottom), fixed at 302 x 368, opened at $want_x,$want_y"
