#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Runs vexa-window-soak on the built vexa in a private desktop: Xvfb, a session bus and openbox,
# all ended when the soak is done. With no sound server, so that each beep falls back at once;
# with --monkey, PulseAudio with a null sink, started again whenever the monkey kills it.
#
#   window-soak.sh VEXA-WINDOW-SOAK PATH-OF-VEXA [--games N] [--seed S] [--quiet-ms MS]
#                  [--monkey SECONDS] [--log FILE] [--replay FILE] [--memory-check 0|1]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: window-soak.sh VEXA-WINDOW-SOAK PATH-OF-VEXA [OPTIONS...]" >&2; exit 2; }
soak=$1 vexa=$2
shift 2
source "$(dirname "$0")/../../tests/ui/qt/desktop/session.sh"
session_start_x
session_start_bus
session_start_openbox
monkey=()
if [[ " $* " == *" --monkey "* || " $* " == *" --replay "* ]]; then
  session_start_pulseaudio
  # Its end by the monkey's SIGKILL is no news: the shell is not to report it.
  disown "$session_pulseaudio_pid"
  pids=$session_dir/sound-server.pid
  echo "$session_pulseaudio_pid" >"$pids"
  touch "$session_dir/supervising"
  # Starts the server again once the monkey has killed it; the one running at the end is ended.
  supervise() {
    while [ -e "$session_dir/supervising" ]; do
      if ! session_running "$(cat "$pids")"; then
        session_start_pulseaudio
        disown "$session_pulseaudio_pid"
        echo "$session_pulseaudio_pid" >"$pids"
      fi
      sleep 0.1
    done
  }
  supervise &
  session_track $!
  end_supervised() {
    rm -f "$session_dir/supervising"
    kill -CONT "$(cat "$pids")" 2>/dev/null || true
    kill "$(cat "$pids")" 2>/dev/null || true
  }
  session_on_end end_supervised
  monkey=(--sound-server "$pids")
fi
# The program's own platform, as on an X desktop; the soak reads its pixels at ratio 1.
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
"$soak" "${monkey[@]}" "$@" "$vexa"
