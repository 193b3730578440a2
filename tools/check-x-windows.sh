#!/usr/bin/env bash
# How the windows behave under a real window manager: a double-click on "Select Date" opens
# one calendar and chooses nothing; the calendar is transient for the main window, stays
# above it when the main window is clicked and has no taskbar entry; both frames offer no
# resize; both show the program's icon. Run inside tools/with-x-session.sh:
# `tools/check-x-windows.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"

"$build/dorvex" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

calendarCount() { xdotool search --onlyvisible --name '^Current Date' 2>/dev/null | wc -l; }
oneCalendar() { [ "$(calendarCount)" -eq 1 ]; }

main=$(window '^Calendar Application$')
# A double-click on "Select Date": its second click lands on the calendar the first opened.
clickOn "$main" selectDate --repeat 2 --delay 60
calendar=$(window '^Current Date') || { echo "FAIL: after a double-click on \"Select Date\" no calendar is open" >&2; exit 1; }
# Longer than the double-click time: a second calendar, or a chosen day closing this one,
# would show within it.
expect "a double-click opens exactly one calendar, and its second click chooses no day" \
    holds 0.6 "one calendar open" oneCalendar

transient=$(xprop -id "$calendar" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
expect "the calendar's WM_TRANSIENT_FOR names the main window" test "$((transient))" -eq "$main"
expect "the calendar has no taskbar entry" bash -c "xprop -id $calendar _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR"

clickOn "$main" mainWindowCorner
stackedAbove() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done)
    [ "$(echo "$stacking" | grep -n -x "$1" | cut -d: -f1)" -gt "$(echo "$stacking" | grep -n -x "$2" | cut -d: -f1)" ]
}
poll "the main window to be active after the click" activeWindowIs '^Calendar Application$'
expect "clicking the main window leaves the calendar above it" \
    holds 0.3 "the calendar above the main window" stackedAbove "$calendar" "$main"

for id in "$main" "$calendar"; do
    hints=$(xprop -id "$id" WM_NORMAL_HINTS)
    minimum=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p')
    maximum=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p')
    expect "window $id: minimum size ($minimum) = maximum size ($maximum)" test -n "$minimum" -a "$minimum" = "$maximum"
done
hasIcon() { xprop -id "$1" _NET_WM_ICON | grep "Icon (" >/dev/null; }
for id in "$main" "$calendar"; do
    expect "window $id shows the program's icon" hasIcon "$id"
done
corner=$(xwininfo -id "$calendar" | sed -n 's/.*-geometry [0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\).*/\1 \2/p')
echo "calendar placed at $corner"

# A double-click at "Select Date", on the calendar's day that lies over it: the first click
# chooses that day and closes the calendar (a click on anything else would leave it open);
# the second lands on "Select Date" and must not open another. Past the double-click time
# since the last click first.
calendarOpen() { visibleWindow '^Current Date' >/dev/null; }
holds 0.5 "the calendar open" calendarOpen
clickOn "$main" selectDate --repeat 2 --delay 120
gone '^Current Date'
noCalendar() { noVisibleWindow '^Current Date'; }
expect "a double-click on a day over \"Select Date\" chooses it and opens no new calendar" \
    holds 0.6 "no calendar open" noCalendar

# "Select Date", Escape, "Select Date" within the double-click time: a calendar opens.
holds 0.5 "no calendar open" noCalendar
started=$(date +%s%N)
clickOn "$main" selectDate
active '^Current Date'
xdotool key Escape
gone '^Current Date'
clickOn "$main" selectDate
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
echo "Select Date, Escape, Select Date in $elapsed ms (the double-click time is 400 ms)"
calendarAppears() { window '^Current Date' >/dev/null; }
expect "the second Select Date opens a calendar" calendarAppears
kill $pid

# What the window manager finds when the calendar is mapped: the program's requests, through
# xtrace. The owner (WM_TRANSIENT_FOR) and the missing taskbar entry are written before the
# map, and nothing takes them back before it.
trace=$(mktemp)
xtrace -n -D ":$(( ${DISPLAY#:} + 100 ))" -o "$trace" -- "$build/dorvex" >/dev/null 2>&1 &
pid=$!
main=$(window '^Calendar Application$')
clickOn "$main" selectDate
calendar=$(printf '0x%08x' "$(window '^Current Date')")
beforeMap() {
    awk -v w="window=$calendar" -v what="$1" '
        index($0, w) && /MapWindow/ { exit found ? 0 : 1 }
        index($0, w) && index($0, what) { found = !/DeleteProperty/ }
        END { if (NR == 0) exit 1 }' "$trace"
}
expect "WM_TRANSIENT_FOR is on the calendar when it is mapped" beforeMap WM_TRANSIENT_FOR
expect "_NET_WM_STATE_SKIP_TASKBAR is on the calendar when it is mapped" beforeMap _NET_WM_STATE_SKIP_TASKBAR
rm -f "$trace"

finish
