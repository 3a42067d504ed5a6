#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The program's answers before any window: --help and --version on standard output with
# status 0; with no display to reach, one line on standard error that says so, and status 1
# (no abort, no core, none of Qt's hints). With "reachable", run where an X server is: a
# platform Qt cannot start there still ends with status 1, Qt's own messages saying why.
#
#   command_line_test.sh VEXA VERSION [reachable]
set -euo pipefail
vexa=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs vexa with ARGS in an environment of its own; sets status, out and err.
run() {
  status=0
  env "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

if [ "${3:-}" = reachable ]; then
  run "$vexa" -platform no-such-platform
  [ "$status" -eq 1 ] || fail "a platform Qt cannot start: status $status, not 1"
  grep -q 'no-such-platform' <<<"$err" || fail "Qt's message naming the platform is missing: $err"
  ! grep -q 'cannot open the window' <<<"$err" || fail "a reachable display is reported as none: $err"
  echo "a platform Qt cannot start: status 1, with Qt's messages"
  exit 0
fi

# Information options, wherever they stand, also with no display at all.
none=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work")
for args in "--help" "-h" "-platform xcb --help"; do
  # shellcheck disable=SC2086 # the arguments are words
  run "${none[@]}" "$vexa" $args
  [ "$status" -eq 0 ] && [ -z "$err" ] || fail "vexa $args: status $status, stderr '$err'"
  [ "$(head -n 1 <<<"$out")" = "Usage: vexa [OPTION]... [QT OPTION]..." ] || fail "vexa $args: $out"
  grep -q -- '--version' <<<"$out" || fail "vexa $args does not list --version"
done
run "${none[@]}" "$vexa" --version
[ "$status" -eq 0 ] && [ -z "$err" ] && [ "$out" = "vexa $version" ] || fail "vexa --version: status $status, '$out', '$err'"

# No display to reach: what vexa writes, case by case (environment | the line's parenthesis).
message="vexa: cannot open the window: no X11 or Wayland display can be reached"
while IFS='|' read -r what environment named; do
  # shellcheck disable=SC2086 # the assignments are words
  run "${none[@]}" $environment "$vexa"
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1; stderr: $err"
  [ "$err" = "$message ($named); run it in a desktop session" ] || fail "$what: stderr is '$err'"
  [ -z "$out" ] || fail "$what: standard output is '$out'"
  echo "$what: status 1, one line"
done <<EOT
neither variable set|                                                      |DISPLAY unset, WAYLAND_DISPLAY unset
an X display with no server|DISPLAY=:197                                     |DISPLAY=":197", WAYLAND_DISPLAY unset
the X platform asked for|DISPLAY=:197 QT_QPA_PLATFORM=xcb                    |DISPLAY=":197", WAYLAND_DISPLAY unset
a Wayland socket that is not there|WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=wayland|DISPLAY unset, WAYLAND_DISPLAY="wayland-9"
a Wayland session with neither server|DISPLAY=:197 WAYLAND_DISPLAY=wayland-9 XDG_SESSION_TYPE=wayland|DISPLAY=":197", WAYLAND_DISPLAY="wayland-9"
EOT
