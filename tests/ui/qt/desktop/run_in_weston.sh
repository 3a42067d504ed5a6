#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Runs a command with Qt's Wayland platform in a private weston, with no X display; everything
# started here ends with it.
#
#   run_in_weston.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/session.sh"
session_start_weston
QT_QPA_PLATFORM=wayland "$@"
