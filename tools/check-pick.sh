#!/usr/bin/env bash
# `dorvex --pick` as a shell script meets it, on a real X server with real X input: a click
# on a day prints it and exits 0; Escape prints nothing and exits 1. Run inside
# tools/with-x-session.sh: `tools/check-pick.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Sets `code` to the picker's exit code once it has ended; one that does not end within
# the deadline is killed. Not in a subshell: only this shell can wait for its own child.
ending() {
    poll "dorvex --pick to end" ended "$1" || kill "$1" 2>/dev/null || true
    code=0
    wait "$1" || code=$?
}

# February 2015 starts on a Sunday: its 28th is the last cell of row 4, and no other month
# of 2015 has a 28th there.
"$build/dorvex" --pick --date 2015-02-14 >"$out" &
pid=$!
clickOn "$(window '^Current Date')" cell28
ending "$pid"
expect "a click on the 28th exits 0 (got $code)" test "$code" -eq 0
expect "and prints 20150228 (got '$(cat "$out")')" test "$(cat "$out")" = 20150228

"$build/dorvex" --pick --date 2015-02-14 --format '%A %e %B %Y' >"$out" &
pid=$!
active '^Current Date'
xdotool key Escape # a real key press, to the window that has the keyboard
ending "$pid"
expect "Escape exits 1 (got $code)" test "$code" -eq 1
expect "and prints nothing" test ! -s "$out"

finish
