#!/usr/bin/env bash
# `dorvex --pick --range` and `--multiple` as a script meets them, on a real X server with real
# X input: a range clicked across a month's end, a range typed backwards with Shift and the
# arrows, Escape with one end chosen, a set with one day taken back; each prints its days,
# one a line in date order, or nothing with status 1. With SHOTS set to a folder, it keeps a
# picture of each calendar before its last input there. Run inside tools/with-x-session.sh:
# `tools/check-x-days.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

running() { kill -0 "$pid" 2>/dev/null; }
shot() { [ -z "${SHOTS:-}" ] || xwd -silent -id "$1" | convert xwd:- "$SHOTS/$2.png"; }
# The window's picture once it stops changing: the band follows each input.
sameTwice() {
    local now
    now=$(xwd -silent -id "$1" | md5sum)
    [ "$now" = "${lastPicture:-}" ] && return 0
    lastPicture=$now
    return 1
}
settled() { lastPicture=; poll "the calendar to draw what it was sent" sameTwice "$1"; }
lines() { tr '\n' ' ' <"$out" | sed 's/ $//'; }
# The pointer over the middle of a control, as clickOn puts it there, without a click.
pointAt() {
    local window=$1 x y w h height
    loadControls
    read -r x y w h <<<"${controls[$2]}"
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    xdotool mousemove --window "$window" $(( x + w / 2 )) $(( height - y - h + h / 2 ))
}

# November 2026 starts on a Sunday: its 30th is cell 30. December 2026 starts on a Tuesday:
# its 3rd is cell 5.
"$build/dorvex" --pick --range --date 2026-11-16 --format %F >"$out" &
pid=$!
calendar=$(window '^Current Date')
clickOn "$calendar" cell30
clickOn "$calendar" nextMonth
# The band runs from the end in November to the day under the pointer.
pointAt "$calendar" cell5
settled "$calendar"
shot "$calendar" range-across-months
clickOn "$calendar" cell5
ending "$pid"
expect "a range clicked from 30 November to 3 December exits 0 (got $code)" test "$code" -eq 0
expect "and prints both ends in date order (got '$(lines)')" test "$(lines)" = "2026-11-30 2026-12-03"
echo "output: $(lines)"

# Typed backwards: Shift with Up and Right from the 24th to the 18th, then Enter.
"$build/dorvex" --pick --range --date 2026-12-24 --format '%a %d %b' >"$out" &
pid=$!
active '^Current Date'
calendar=$(window '^Current Date')
xdotool key --delay 40 shift+Up shift+Right
expect "the pick goes on while one end is chosen" running
settled "$calendar"
shot "$calendar" range-by-keys
xdotool key Return
ending "$pid"
expect "a range typed backwards exits 0 (got $code)" test "$code" -eq 0
expect "and prints the earlier end first (got '$(lines)')" test "$(lines)" = "Fri 18 Dec Thu 24 Dec"
echo "output: $(lines)"

# Escape with one end chosen drops it; a second Escape cancels.
"$build/dorvex" --pick --range --date 2026-12-24 >"$out" &
pid=$!
active '^Current Date'
xdotool key Return Escape
expect "Escape with one end chosen drops the end and the pick goes on" holds 0.5 "the picker running" running
xdotool key Escape
ending "$pid"
expect "a second Escape exits 1 (got $code)" test "$code" -eq 1
expect "and prints nothing (got '$(lines)')" test ! -s "$out"

# A set: the 18th, 21st and 20th, then the 21st taken back; "Done" is off until a day is chosen.
# December 2026: the 18th is cell 20, the 20th cell 22, the 21st cell 23.
"$build/dorvex" --pick --multiple --date 2026-12-16 >"$out" &
pid=$!
calendar=$(window '^Current Date')
clickOn "$calendar" set.done
expect "a click on Done with no day chosen ends nothing" holds 0.5 "the picker running" running
for cell in cell20 cell23 cell22 cell23; do clickOn "$calendar" "set.$cell"; done
settled "$calendar"
shot "$calendar" set-one-taken-back
clickOn "$calendar" set.done
ending "$pid"
expect "a set ended by Done exits 0 (got $code)" test "$code" -eq 0
expect "and prints the days left chosen in date order (got '$(lines)')" test "$(lines)" = "20261218 20261220"
echo "output: $(lines)"

# The same set ended by Ctrl+Enter, with a day of the next month.
"$build/dorvex" --pick --multiple --date 2026-12-16 --format %F >"$out" &
pid=$!
active '^Current Date'
xdotool key --delay 40 space Next space Prior ctrl+Return
ending "$pid"
expect "Ctrl+Enter ends a set kept across months (got $code, '$(lines)')" \
    test "$code" -eq 0 -a "$(lines)" = "2026-12-16 2027-01-16"
echo "output: $(lines)"

# Both ends, or neither: a range that cannot be written is reported.
"$build/dorvex" --pick --range --date 2026-12-24 2>"$out" >&- &
pid=$!
active '^Current Date'
xdotool key --delay 40 Return Right Return
DEADLINE=5 ending "$pid"
expect "a range chosen with standard output closed exits 3 (got $code)" test "$code" -eq 3
expect "and says why: $(cat "$out")" grep -q "^dorvex: cannot write the dates: Bad file descriptor" "$out"

finish
