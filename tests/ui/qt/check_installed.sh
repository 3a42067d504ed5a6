#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# Checks that an installed Vexa has every file it should, and that each PNG icon has the size
# its folder states.
#
#   check_installed.sh PREFIX BINDIR DATADIR MANDIR      (the last three relative to PREFIX)
set -euo pipefail
prefix=$1 bindir=$2 datadir=$3 mandir=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

sizes=(16 22 24 32 48 64 128 256)
icons=$prefix/$datadir/icons/hicolor
files=("$bindir/vexa" "$bindir/vexa-script" "$datadir/applications/org.vexa.Vexa.desktop"
  "$datadir/metainfo/org.vexa.Vexa.metainfo.xml" "$datadir/icons/hicolor/scalable/apps/org.vexa.Vexa.svg")
for size in "${sizes[@]}"; do files+=("$datadir/icons/hicolor/${size}x$size/apps/org.vexa.Vexa.png"); done
for file in "${files[@]}"; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/$bindir/vexa" ] && [ -x "$prefix/$bindir/vexa-script" ] || fail "the programs are not executable"
# Debian's package compresses the man pages.
for page in vexa.6 vexa-script.6; do
  [ -e "$prefix/$mandir/man6/$page" ] || [ -e "$prefix/$mandir/man6/$page.gz" ] || fail "$mandir/man6/$page is not installed"
done

# A PNG file starts with its 8-byte signature and the IHDR chunk, whose data begin with the
# width and the height as 4-byte big-endian numbers.
for png in "$icons"/*/apps/*.png; do
  read -r -d '' -a bytes < <(od -An -v -tu1 -N24 "$png") || true
  [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] && [ "${bytes[*]:12:4}" = "73 72 68 82" ] || fail "$png is not a PNG file"
  width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
  height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
  stated=$(basename "$(dirname "$(dirname "$png")")")
  [ "${width}x$height" = "$stated" ] || fail "$png is ${width}x$height"
done
echo "installed: ${#files[@]} files and 2 man pages; ${#sizes[@]} PNG icons, each of its stated size"
