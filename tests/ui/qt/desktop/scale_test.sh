#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# The built vexa natively on Wayland on one compositor (gnome or plasma, desktops.sh) at 100,
# 125, 150 and 200 %, each scale a desktop of its own: at four places of the window, a logical
# pixel apart, so that its pixels fall on each phase of the compositor's, every lattice line is
# dark along its whole length in a screenshot; then a press on an edge draws it and the reply,
# each bar dark off the line it covers, and the lattice stays whole.
#
#   scale_test.sh DESKTOP BUILD_DIR [PERCENT...]
#
# A line is dark where the darkest pixel across it has a luma below 100 (of 255): drawn to the
# compositor's pixels, the lines measured 0 to 72, the most that a blend of the compositor's
# shrink can leave of the background (30 % of 239); drawn to Qt's pixels and shrunk, the lines
# that faded or vanished measured 120 to 239.
set -euo pipefail
desktop=$1
build=$(cd "$2" && pwd)
shift 2
scales=("$@")
((${#scales[@]})) || scales=(100 125 150 200)
here=$(cd "$(dirname "$0")" && pwd)
probe=$build/tests/ui/qt/desktop/vexa-screenshot-probe
dark=100

# One scale: a desktop of its own, in a shell of its own, which ends it with everything it started.
one_scale() (
  set -e
  percent=$1
  source "$here/session.sh"
  source "$here/desktops.sh"
  export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0
  desktop_probe=$probe
  plasma_helpers=$build/tests/ui/qt/desktop/plasma
  desktop_use "$desktop"
  export VEXA_TEST_SCALE=$percent
  desktop_start "$build/src/ui/qt/vexa"
  scale=$(awk "BEGIN {print $percent / 100}")
  say() { echo "$desktop at $percent %, $*"; }
  lattice=
  read_lattice() {
    "${desktop_family}_shoot" "$session_dir/screen.png" && lattice=$("$probe" --scale "$scale" --dark "$dark" "$session_dir/screen.png")
  }
  whole() { read_lattice && [[ $lattice == *" whole=yes "* ]]; }
  "${desktop_family}_open" "$session_dir/bin/vexa"
  session_wait 10 whole || session_fail "at $percent %, the lattice is not whole and dark: ${lattice:-no lattice}"
  for offset in 0 1 2 3; do
    "${desktop_family}_move" $((100 + offset)) $((80 + offset * 2))
    # Its picture at the new place: the lattice found there once the move is on the screen,
    # which a look before it would find whole at the old place.
    sleep 0.3
    session_wait 5 whole || session_fail "at $percent %, moved by $offset, the lattice is not whole and dark: $lattice"
    say "moved by $offset: $lattice"
  done
  if ! desktop_can press; then
    # A press the desktop cannot drive is passed over only for the reason it declares.
    [ -n "$(desktop_cannot press)" ] || session_fail "at $percent %, $desktop cannot press and declares no reason"
    say "no press: $(desktop_cannot press)"
    exit 0
  fi
  [[ $lattice =~ ^lattice\ at\ ([0-9]+),([0-9]+)\  ]] || session_fail "no lattice: $lattice"
  # The edge at the top left, pressed in its middle, in the pixels the compositor lays out
  # its screen in (layout of them to one of the screenshot's): logical ones, but the screen's
  # own in mutter's layout of whole scales.
  local_x=${session_press_x[0]} local_y=${session_press_y[0]}
  if [ "$desktop_family" = gnome ]; then
    layout=$(awk "BEGIN {print $(gnome_eval 'global.stage.width') / (1024 * $scale)}")
  else
    layout=$(awk "BEGIN {print 1 / $scale}")
  fi
  x=$(awk "BEGIN {print int((${BASH_REMATCH[1]} / $scale + $local_x) * $layout * $scale + 0.5)}")
  y=$(awk "BEGIN {print int((${BASH_REMATCH[2]} / $scale + $local_y) * $layout * $scale + 0.5)}")
  "${desktop_family}_press_screen" "$x" "$y"
  # That edge and the computer's reply drawn, and nothing else.
  drawn() {
    whole || return 1
    local edges
    edges=$(sed -n 's/.* edges=\([01?]*\) .*/\1/p' <<<"$lattice")
    [[ $edges == 1* ]] && [ "$(tr -cd 1 <<<"$edges" | wc -c)" -eq 2 ]
  }
  session_wait 5 drawn || session_fail "at $percent %, the press at $x,$y drew no edge and reply, or the lattice broke: $lattice"
  [[ $lattice != *" edges="*"?"* ]] || session_fail "at $percent %, a bar is neither drawn nor free: $lattice"
  say "pressed: $lattice"
)

# A scale the compositor cannot take here is skipped, saying why; the test is skipped only
# when it could take none.
started=$(date +%s%N)
ran=()
for percent in "${scales[@]}"; do
  set +e
  one_scale "$percent"
  status=$?
  set -e
  if ((status == 77)); then
    echo "$desktop at $percent %: not run"
    continue
  fi
  ((status == 0)) || exit "$status"
  ran+=("$percent")
done
((${#ran[@]})) || exit 77
echo "$desktop: ${ran[*]} % in $((($(date +%s%N) - started) / 1000000)) ms"
