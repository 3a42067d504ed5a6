#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# clock_seeding.sh VEXA_SCRIPT: starts the program 12 times on "pass", "new", "pass" with no
# draws queued, so that the clock-seeded generator picks both opening edges. The opening before
# "new" must differ between some launches (start-up seeds from the clock), and so must the one
# after it (New game seeds from the clock). On the empty board each opening is one of 24 edges,
# equally likely, so 12 launches all agree by chance with odds of 24^-11, about 6e-16.
set -euo pipefail
bin=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for run in $(seq 1 12); do
  printf 'pass\nnew\npass\n' | "$bin" >"$out/$run"
done
for line in 1 3; do
  distinct=$(for run in $(seq 1 12); do sed -n "${line}p" "$out/$run"; done | sort -u | wc -l)
  if [ "$distinct" -lt 2 ]; then
    echo "output line $line is the same in all 12 launches: the generator is not seeded from the clock"
    sed -n "${line}p" "$out/1"
    exit 1
  fi
done
echo "12 launches: the openings before and after New game differ between launches"
