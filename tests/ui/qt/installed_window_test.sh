#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Installs the build into a scratch prefix and checks the installed files; with "press", also
# presses an edge of the installed vexa in a private X server. Last, tools/uninstall removes
# every installed file.
#
#   installed_window_test.sh BUILD_DIR BINDIR DATADIR MANDIR [press]    (directories relative to the prefix)
set -euo pipefail
build=$(cd "$1" && pwd)
bindir=$2 datadir=$3 mandir=$4
here=$(dirname "$0")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$here/check_installed.sh" "$prefix" "$bindir" "$datadir" "$mandir"
if [ "${5:-}" = press ]; then bash "$here/press_edge_in_x_server.sh" "$prefix/$bindir/vexa"; fi

# What cmake --install listed in the build's manifest, and nothing else, is removed.
touch "$prefix/$datadir/applications/another.desktop"
bash "$here/../../../tools/uninstall" "$build"
left=$(find "$prefix" ! -type d ! -name another.desktop)
[ -z "$left" ] || { echo "FAIL: left after tools/uninstall: $left" >&2; exit 1; }
[ -e "$prefix/$datadir/applications/another.desktop" ] || { echo "FAIL: tools/uninstall removed a file it did not install" >&2; exit 1; }
