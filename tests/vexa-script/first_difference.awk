# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vexa developers
# awk -v name=NAME -f first_difference.awk SCRIPT EXPECTED ACTUAL: prints where ACTUAL first
# differs from EXPECTED, as "NAME: game G, output line L, field F: expected X, got Y". The game
# is the last "# game G" comment of SCRIPT before the command that printed the line.
FILENAME == ARGV[1] {
  if ($1 == "#" && $2 == "game") { game = $3 + 0; next }
  if (NF == 0 || substr($1, 1, 1) == "#" || $1 == "draws" || $1 == "trace") next
  commands++
  kind[commands] = ($1 == "state") ? "state" : "one"
  gameOf[commands] = game ? game : 1
  next
}
FILENAME == ARGV[2] { expected[++nExpected] = $0; next }
{ actual[++nActual] = $0 }
function value(line) { sub(/^[^ ]* /, "", line); return line }
END {
  command = 1
  for (line = 1; line <= nExpected || line <= nActual; line++) {
    g = gameOf[command]
    if (line > nExpected || line > nActual || expected[line] != actual[line]) {
      want = line <= nExpected ? expected[line] : "(end of output)"
      got = line <= nActual ? actual[line] : "(end of output)"
      split(want, w, " ")
      split(got, h, " ")
      if (w[1] == "ok") {
        for (i = 2; w[i] == h[i] && i < 5; i++) ;
        split(w[i], wf, "=")
        field = wf[1]
        want = substr(w[i], length(field) + 2)
        got = (index(h[i], field "=") == 1) ? substr(h[i], length(field) + 2) : got
      } else if (w[1] == h[1] && w[1] != "end") {
        field = w[1]
        want = value(want)
        got = value(got)
      } else {
        field = "line"
      }
      printf "%s: game %d, output line %d, field %s: expected %s, got %s\n", name, g, line, field, want, got
      exit 1
    }
    if (kind[command] != "state" || expected[line] == "end") command++
  }
}
