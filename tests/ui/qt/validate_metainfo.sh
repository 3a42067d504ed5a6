#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Validates the AppStream metadata pedantically: no issue at all but the notes
# below, each kept on purpose, on AppStream 1.0 (Debian 13) and on 0.16 (Debian 12).
#
#   validate_metainfo.sh APPSTREAMCLI FILE
set -uo pipefail
# cid-contains-uppercase-letter: the ID org.vexa.Vexa also names the desktop entry and the icon
# and is the desktop file name the window reports; it is written as the desktop entry standard
# recommends, reverse DNS with the program's name as it is spelt.
accepted=('cid-contains-uppercase-letter org.vexa.Vexa')
options=(--strict)
version=$("$1" --version | sed -n 's/^AppStream version: //p')
if [ "${version%%.*}" -ge 1 ]; then
  # Vexa has no homepage to link to. AppStream 1.0 asks for one, and lets a component that has
  # none lower the tag to a note, which keeps every other warning and hint failing.
  options+=(--override url-homepage-missing=pedantic)
  accepted+=('url-homepage-missing')
else
  # AppStream 1.0 names the developer in <developer>, which replaces <developer_name>; before
  # 1.0 the element was unknown, and 0.16 reads past it with this one hint, which --strict
  # would fail; every other issue still fails the list below.
  options=()
  accepted+=('unknown-tag developer')
fi

# The text report, since the YAML one leaves out the severities overridden (AppStream 1.0.5).
report=$("$1" validate --pedantic --no-net "${options[@]}" "$2")
status=$?
# One line an issue, "E: component:line: tag hint": its tag and, where it has one, its hint.
issues=$(sed -n 's/^[EWIP]: [^ ]*: //p' <<<"$report")
unexpected=$(grep -vxF -f <(printf '%s\n' "${accepted[@]}") <<<"$issues")
if [ "$status" -ne 0 ] || [ -n "$unexpected" ]; then
  echo "$report"
  exit 1
fi
echo "metainfo valid for AppStream $version; notes kept: $(paste -sd ',' <<<"$issues" | sed 's/,/, /g')"
