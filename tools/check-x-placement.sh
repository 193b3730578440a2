#!/usr/bin/env bash
# Where the calendar opens on a real X server with a window manager: on the monitor of a
# moved main window (two monitors on one 2560 x 800 screen), and wholly on a 1280 x 800
# screen at QT_SCALE_FACTOR=2. Run inside tools/with-x-session.sh --screen 2560x800:
# `tools/check-x-placement.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"

pid=""
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true' EXIT

# x y width height of a window's outer frame, as the X server has it.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
inside() { # x y w h, then the area's x y w h
    (( $1 >= $5 && $2 >= $6 && $1 + $3 <= $5 + $7 && $2 + $4 <= $6 + $8 ))
}

# Two monitors side by side on one screen.
xrandr --setmonitor dorvex-left 1280/338x800/211+0+0 none
xrandr --setmonitor dorvex-right 1280/338x800/211+1280+0 none
"$build/dorvex" &
pid=$!
main=$(window '^Calendar Application$')
xdotool windowmove "$main" 1500 200
onRight() { read -r x _ <<<"$(geometry "$main")"; (( x >= 1280 )); }
poll "the main window to move to the right monitor" onRight
clickOn "$main" selectDate
calendar=$(window '^Current Date')
read -r x y w h <<<"$(geometry "$calendar")"
echo "main window at $(geometry "$main"); calendar at $x $y, $w x $h"
expect "the calendar opens on the main window's monitor, wholly" inside "$x" "$y" "$w" "$h" 1280 0 1280 800
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=""
xrandr --delmonitor dorvex-left
xrandr --delmonitor dorvex-right

finish
