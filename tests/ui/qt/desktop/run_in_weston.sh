#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Runs a command with Qt's Wayland platform in a private weston, with no X display; everything
# started here ends with it.
#
#   run_in_weston.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/session.sh"
session_need_qt_wayland
session_start_weston
# Qt's Wayland plugin and the libraries under it have no frame pointers: only the slow unwinder
# names the frames that LeakSanitizer's suppressions match.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0
QT_QPA_PLATFORM=wayland "$@"
