#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Runs a command on Qt's X11 platform in a private desktop managed by openbox, which ends with it.
#
#   run_under_openbox.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/session.sh"
session_start_x
session_start_bus
session_start_openbox
QT_QPA_PLATFORM=xcb "$@"
