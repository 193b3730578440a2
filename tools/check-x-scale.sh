#!/usr/bin/env bash
# At twice the scale on a 1280 x 800 screen, the calendar opens wholly on the screen. Run
# inside tools/with-x-session.sh --screen 1280x800: `tools/check-x-scale.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"

QT_SCALE_FACTOR=2 "$build/dorvex" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Enter on "Select Date", which has the focus: the controls' places are in unscaled pixels.
active '^Calendar Application$'
xdotool key Return
calendar=$(window '^Current Date')
read -r x y w h <<<"$(xwininfo -id "$calendar" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
echo "calendar at $x $y, $w x $h (device pixels)"
expect "the calendar lies wholly on the 1280 x 800 screen" test "$x" -ge 0 -a "$y" -ge 0 -a $((x + w)) -le 1280 -a $((y + h)) -le 800
finish
