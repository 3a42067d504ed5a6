#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa under openbox, minimised and restored through the manager: it shows its board
# again, a real press on a free edge draws it and the computer replies, and Esc ends it.
#
#   openbox_restore_test.sh VEXA
set -euo pipefail
vexa=$1
source "$(dirname "$0")/session.sh"
command -v xwininfo >/dev/null || session_skip "xwininfo is not installed"
session_start_x
session_start_bus
session_start_openbox
session_start_vexa "$vexa"
window=$session_window
session_wait 10 session_board_shown || session_fail "the board was not painted"

wm_state() { xprop -id "$window" WM_STATE | grep -q "window state: $1"; }
# Where the client area is; the manager's restore animation ends with it back in place.
place() { xwininfo -id "$window" | grep 'Absolute upper-left'; }
before=$(place)
xdotool windowminimize "$window"
session_wait 5 wm_state Iconic || session_fail "the manager did not minimise the window"
xdotool windowactivate "$window"
session_wait 5 wm_state Normal || session_fail "the manager did not restore the window"
restored() { [ "$(place)" = "$before" ] && session_board_shown && [ "$(session_drawn_edges)" -eq 0 ]; }
session_wait 10 restored || session_fail "the empty board is not shown in its place after the restore"

# Edge 1 (960, 700 twips), with a real pointer event: the edge and one reply.
xdotool mousemove --window "$window" 64 46 click 1
answered() { session_shoot && [ "$(session_pixels 64,43)" = 000000 ] && [ "$(session_drawn_edges)" -eq 2 ]; }
session_wait 5 answered || session_fail "after the press $(session_drawn_edges) edges are drawn, not the edge and one reply"

# Esc typed on the keyboard, into the window that has the focus since the restore.
xdotool key Escape
session_vexa_ended
echo "restored: board shown, press answered, ended by Esc"
