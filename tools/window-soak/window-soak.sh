#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Runs vexa-window-soak on the built vexa in a private desktop: Xvfb, a session bus and openbox,
# with no sound server, all ended when the soak is done.
#
#   window-soak.sh VEXA-WINDOW-SOAK PATH-OF-VEXA [--games N] [--seed S] [--quiet-ms MS]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: window-soak.sh VEXA-WINDOW-SOAK PATH-OF-VEXA [OPTIONS...]" >&2; exit 2; }
soak=$1 vexa=$2
shift 2
source "$(dirname "$0")/../../tests/ui/qt/desktop/session.sh"
session_start_x
session_start_bus
session_start_openbox
# The program's own platform, as on an X desktop; the soak reads its pixels at ratio 1.
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
"$soak" "$@" "$vexa"
