#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Validates the AppStream metadata pedantically: no issue at all but the pedantic notes below,
# each kept on purpose.
#
#   validate_metainfo.sh APPSTREAMCLI FILE
set -uo pipefail
# cid-contains-uppercase-letter: the ID org.vexa.Vexa also names the desktop entry and the icon
# and is the desktop file name the window reports; it is written as the desktop entry standard
# recommends, reverse DNS with the program's name as it is spelt.
accepted='cid-contains-uppercase-letter'

report=$("$1" validate --pedantic --strict --no-net --format=yaml "$2")
status=$?
unexpected=$(sed -n 's/^- tag: //p' <<<"$report" | grep -vxF "$accepted")
if [ "$status" -ne 0 ] || [ -n "$unexpected" ]; then
  echo "$report"
  exit 1
fi
echo "metainfo valid; pedantic notes kept: $(sed -n 's/^- tag: //p' <<<"$report" | paste -sd ' ')"
