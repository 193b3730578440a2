#!/usr/bin/env bash
# How the windows behave under a real window manager: a double-click on "Select Date" opens
# one calendar and chooses nothing; the calendar is transient for the main window, stays
# above it when the main window is clicked and has no taskbar entry; both frames offer no
# resize; both show the program's icon. Run inside tools/with-x-session.sh:
# `tools/check-x-windows.sh <build folder>`.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
source "$here/x-helpers.sh"

"$build/dorvex" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
failures=0
expect() { # description, then a command that must succeed
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}

main=$(window '^Calendar Application$')
xdotool mousemove --window "$main" 186 177 click --repeat 2 --delay 60 1   # a double-click on "Select Date"
sleep 0.5
calendar=$(window '^Current Date') || { echo "FAIL: after a double-click on \"Select Date\" no calendar is open" >&2; exit 1; }
expect "a double-click opens exactly one calendar" \
    test "$(xdotool search --onlyvisible --name '^Current Date' | wc -l)" -eq 1
calendarOpen() { window '^Current Date' >/dev/null; }
expect "and its second click chooses no day" calendarOpen

transient=$(xprop -id "$calendar" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
expect "the calendar's WM_TRANSIENT_FOR names the main window" test "$((transient))" -eq "$main"
expect "the calendar has no taskbar entry" bash -c "xprop -id $calendar _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR"

clickAt "$main" 360 20   # a part of the main window the calendar does not cover
sleep 0.3
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done)
above() { [ "$(echo "$stacking" | grep -n -x "$1" | cut -d: -f1)" -gt "$(echo "$stacking" | grep -n -x "$2" | cut -d: -f1)" ]; }
expect "clicking the main window leaves the calendar above it" above "$calendar" "$main"

for id in "$main" "$calendar"; do
    hints=$(xprop -id "$id" WM_NORMAL_HINTS)
    minimum=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p')
    maximum=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p')
    expect "window $id: minimum size ($minimum) = maximum size ($maximum)" test -n "$minimum" -a "$minimum" = "$maximum"
done
hasIcon() { xprop -id "$1" _NET_WM_ICON | grep -q "Icon ("; }
for id in "$main" "$calendar"; do
    expect "window $id shows the program's icon" hasIcon "$id"
done
corner=$(xwininfo -id "$calendar" | sed -n 's/.*-geometry [0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\).*/\1 \2/p')
echo "calendar placed at $corner"

exit $(( failures > 0 ))
