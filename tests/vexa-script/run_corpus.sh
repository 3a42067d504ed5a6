#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# run_corpus.sh VEXA_SCRIPT DIR: runs every DIR/*.vexa and compares its standard output line by
# line with the .out beside it; the script must run without a message and with exit status 0.
# For each script that differs, one line names the game, the output line and the first field.
set -euo pipefail
bin=$1 dir=$2
here=$(dirname "$0")
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0 scripts=0
for script in "$dir"/*.vexa; do
  name=corpus/$(basename "$script")
  scripts=$((scripts + 1))
  status=0
  "$bin" <"$script" >"$out" 2>"$err" || status=$?
  if [ "$status" != 0 ] || [ -s "$err" ]; then
    echo "$name: exit status $status, $(head -n 1 "$err")"
    failed=1
    continue
  fi
  if ! cmp -s "${script%.vexa}.out" "$out"; then
    awk -v name="$name" -f "$here/first_difference.awk" "$script" "${script%.vexa}.out" "$out" || true
    failed=1
  fi
done
[ "$scripts" -gt 0 ] || { echo "no scripts in $dir"; exit 1; }
[ "$failed" = 0 ] && echo "$scripts scripts of whole games: every line as recorded"
exit $failed
