#!/usr/bin/env bash
# A long session on a real X server, driven by real X input: opens 300 calendars, sometimes
# steps a month or a year, then chooses a day or closes the calendar from the window
# manager. Resident memory after the last cycle must be within 1 MiB of what it was after
# cycle 50. Run inside tools/with-x-session.sh: `tools/check-x-memory.sh <build folder>`.
set -euo pipefail
build=${1:-build}
cycles=300
warm=50
limitKiB=1024

source "$(dirname "$0")/x-helpers.sh"

"$build/dorvex" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

residentKiB() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# Two clicks on "Select Date" closer than the double-click time (400 ms) are a double-click,
# whose second click the program rightly ignores; a user's next calendar comes later.
lastSelect=0
doubleClickTimeOver() { (( $(date +%s%N) > lastSelect + 500000000 )); }
selectDate() {
    poll "the double-click time to pass" doubleClickTimeOver
    clickOn "$main" selectDate
    lastSelect=$(date +%s%N)
}
# Memory is read once the closed calendar's objects are gone: two readings alike.
lastReading=""
residentSettled() {
    local now
    now=$(residentKiB)
    [ "$now" = "$lastReading" ] && return 0
    lastReading=$now
    return 1
}
settledResidentKiB() { lastReading=""; poll "resident memory to settle" residentSettled && residentKiB; }

main=$(window '^Calendar Application$')
for cycle in $(seq "$cycles"); do
    selectDate
    calendar=$(window '^Current Date')
    if (( cycle % 3 == 0 )); then clickOn "$calendar" nextMonth; fi
    if (( cycle % 5 == 0 )); then clickOn "$calendar" prevYear; fi
    if (( cycle % 4 == 0 )); then
        wmctrl -i -c "$calendar"                # the window manager's close
    else
        clickOn "$calendar" cell15
    fi
    gone '^Current Date'
    if (( cycle == warm )); then atWarm=$(settledResidentKiB); fi
done
atEnd=$(settledResidentKiB)
kill -0 "$pid" || { echo "dorvex ended during the session" >&2; exit 1; }
growth=$(( atEnd - atWarm ))
echo "resident memory after cycle $warm: $atWarm KiB; after cycle $cycles: $atEnd KiB; growth $growth KiB"
if (( growth > limitKiB )); then
    echo "FAIL: resident memory grew by more than $limitKiB KiB over $(( cycles - warm )) calendars" >&2
    exit 1
fi
