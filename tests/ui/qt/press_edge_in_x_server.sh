#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Starts the program vexa in a private X server, presses an edge with a real pointer event,
# checks a screenshot, and ends the program with Esc. Needs Xvfb, xdotool and ImageMagick.
#
#   press_edge_in_x_server.sh VEXA
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop/session.sh"

session_start_x
# An argument Qt does not take is ignored.
session_start_vexa "$program" --not-an-option
window=$session_window

# The lattice: the left end of the top line, once the first frame is there.
session_wait 10 session_board_shown || session_fail "the board was not painted"
[ "$(session_pixels 64,43)" != 000000 ] || session_fail "edge 1 is drawn before any press"

# A real press on edge 1 (960, 700 twips), the top edge of box (1, 1).
xdotool mousemove --window "$window" 64 46 click 1
pressed_edge_drawn() { session_shoot && [ "$(session_pixels 64,43)" = 000000 ]; }
session_wait 5 pressed_edge_drawn || session_fail "the pressed edge was not drawn"

# Exactly two bars: the human's edge and the computer's reply.
drawn=$(session_drawn_edges)
[ "$drawn" -eq 2 ] || session_fail "$drawn bars drawn after one press, not 2"

# Esc, typed on the keyboard into the focused window, ends the program.
xdotool windowfocus --sync "$window"
xdotool key Escape
session_vexa_ended
echo "$program: painted, pressed, answered, ended by Esc"
