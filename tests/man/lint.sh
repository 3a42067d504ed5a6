#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Formats a man page with groff, every warning on, and checks it with mandoc's linter, style
# messages included; any message fails. A tool that is not installed is passed over.
#
#   lint.sh PAGE
set -uo pipefail
page=$1
messages=$(
  if command -v groff >/dev/null; then groff -man -ww -z -Tutf8 "$page" 2>&1; fi
  if command -v mandoc >/dev/null; then mandoc -T lint -W all "$page" 2>&1; fi
)
if [ -n "$messages" ]; then
  echo "$messages"
  exit 1
fi
echo "$page: no message"
