#!/usr/bin/env bash
# `dorvex --pick` as a shell script meets it, on a real X server with real X input: a click
# on a day prints it and exits 0; Escape prints nothing and exits 1; a day that cannot be
# written (output closed or full) exits 3 with the reason; --title names the window; --min
# and --max leave only their days to click. Run inside tools/with-x-session.sh:
# `tools/check-pick.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT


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

# A chosen day that cannot be written is reported, never lost in silence.
for output in closed full; do
    if [ "$output" = closed ]; then
        "$build/dorvex" --pick --date 2015-02-14 2>"$out" >&- &
    else
        "$build/dorvex" --pick --date 2015-02-14 2>"$out" >/dev/full &
    fi
    pid=$!
    clickOn "$(window '^Current Date')" cell28
    DEADLINE=5 ending "$pid"
    expect "a day chosen with standard output $output exits 3 within 5 s (got $code)" test "$code" -eq 3
    expect "and says why: $(cat "$out")" grep -q "^dorvex: cannot write the date: " "$out"
done

"$build/dorvex" --pick --title "Due date" >"$out" &
pid=$!
titled=$(window '^Due date$')
expect "--title names the window (WM_NAME: $(xprop -id "$titled" WM_NAME))" \
    bash -c "xprop -id $titled WM_NAME | grep -q '\"Due date\"'"
active '^Due date$'
xdotool key Escape
ending "$pid"

# 10 to 20 February 2015: the 28th (cell 28) lies outside, the 15th (cell 15) inside.
"$build/dorvex" --pick --date 2015-02-14 --min 2015-02-10 --max 2015-02-20 >"$out" &
pid=$!
calendar=$(window '^Current Date')
clickOn "$calendar" cell28
running() { kill -0 "$pid" 2>/dev/null; }
expect "a click on a day after --max chooses nothing" holds 0.5 "the picker running" running
clickOn "$calendar" cell15
ending "$pid"
expect "a click on a day inside exits 0 (got $code) and prints 20150215 (got '$(cat "$out")')" \
    test "$code" -eq 0 -a "$(cat "$out")" = 20150215

finish
