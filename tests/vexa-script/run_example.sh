#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# run_example.sh VEXA_SCRIPT DIR NAME: runs DIR/NAME.vexa and compares standard output and the
# exit status exactly with NAME.out and NAME.status, and the line numbers of the messages on
# standard error with NAME.err (their wording is free).
set -u
bin=$1 dir=$2 name=$3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$bin" <"$dir/$name.vexa" >"$out" 2>"$err"
status=$?
failed=0
if ! diff -u "$dir/$name.out" "$out"; then echo "$name: standard output differs"; failed=1; fi
if [ "$status" != "$(cat "$dir/$name.status")" ]; then echo "$name: exit status $status"; failed=1; fi
if ! diff -u <(grep -o '^vexa-script: line [0-9]*:' "$dir/$name.err") <(grep -o '^vexa-script: line [0-9]*:' "$err"); then
  echo "$name: messages differ"; failed=1
fi
exit $failed
