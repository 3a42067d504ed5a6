#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# openbox (LXDE's, and LXQt's on X): small, and complete in ICCCM and EWMH.
source "$desktop_here/x_desktop.sh"
openbox_start() {
  session_start_x
  session_start_bus
  session_start_openbox
}
x_desktop_verbs openbox
