#!/usr/bin/env bash
# Twice the font on a 640 x 480 screen (QT_FONT_DPI=192): `dorvex --pick`, with and without
# week numbers, and the main window and its calendar each lie wholly on the screen, frames
# included, and a click on a day still chooses it. Run inside
# tools/with-x-session.sh --screen 640x480: `tools/check-x-small-screen.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"
export QT_FONT_DPI=192
scale=2 # device pixels a point at that DPI
read -r screenWidth screenHeight <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')"
out=$(mktemp)
pid=""
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -f "$out"' EXIT

# x y width height of a window's outer frame: its client with the window manager's frame.
frameOf() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)"
    echo $((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))
}
onScreen() {
    local x y w h
    read -r x y w h <<<"$(frameOf "$1")"
    (( x >= 0 && y >= 0 && x + w <= screenWidth && y + h <= screenHeight ))
}
# The window's frame wholly on the screen, within the deadline.
expectOnScreen() {
    local what=$1 id=$2
    poll "$what to lie wholly on the ${screenWidth} x ${screenHeight} screen" onScreen "$id" || true
    expect "$what lies wholly on the screen (frame at $(frameOf "$id"))" onScreen "$id"
}
# Clicks the middle of a control: the table is in points, the server counts device pixels.
clickDay() {
    local window=$1 control=$2 x y w h height
    loadControls
    read -r x y w h <<<"${controls[$control]}"
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    xdotool mousemove --window "$window" $(( (x + w / 2) * scale )) $(( height - (y + h / 2) * scale )) click 1
}
ending() {
    poll "dorvex --pick to end" ended "$1" || kill "$1" 2>/dev/null || true
    code=0
    wait "$1" || code=$?
    pid=""
}

# February 2015 starts on a Sunday: its 28th is the last cell of row 4.
"$build/dorvex" --pick --date 2015-02-14 >"$out" &
pid=$!
calendar=$(window '^Current Date')
expectOnScreen "dorvex --pick" "$calendar"
clickDay "$calendar" cell28
ending "$pid"
expect "a click on the 28th chooses it (exit $code, printed '$(cat "$out")')" test "$code" -eq 0 -a "$(cat "$out")" = 20150228

"$build/dorvex" --pick --week-numbers --date 2015-02-14 >"$out" &
pid=$!
calendar=$(window '^Current Date')
expectOnScreen "dorvex --pick --week-numbers" "$calendar"
active '^Current Date'
xdotool key Return # the 14th, focused
ending "$pid"
expect "Enter chooses the focused day (exit $code, printed '$(cat "$out")')" test "$code" -eq 0 -a "$(cat "$out")" = 20150214

"$build/dorvex" &
pid=$!
main=$(window '^Calendar Application$')
expectOnScreen "the main window" "$main"
active '^Calendar Application$'
xdotool key Return # "Select Date", which has the focus
calendar=$(window '^Current Date')
expectOnScreen "the main window's calendar" "$calendar"
expectOnScreen "the main window, under its calendar" "$main"
clickDay "$calendar" cell28
expect "a click on a day chooses it and closes the calendar" gone '^Current Date'
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=""

finish
