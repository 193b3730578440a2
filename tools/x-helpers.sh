# Shell functions for the checks on a real X server: the one polling loop, one way to report
# a result, and where the controls lie. Sourced by tools/with-x-session.sh and the checks.

# The only place that waits: runs a test every 20 ms for at most `seconds`.
#   until: succeeds as soon as the test does; at the deadline it says what it waited for.
#   while: fails as soon as the test does; succeeds once the time is over.
watch() {
    local mode=$1 seconds=$2 what=$3; shift 3
    # %.0f, not %d: Debian's mawk clips %d to 2^31 - 1, which cut every deadline to 2.1 s.
    local end=$(( $(date +%s%N) + $(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1e9 }') ))
    while :; do
        if "$@"; then
            [ "$mode" = until ] && return 0
        elif [ "$mode" = while ]; then
            echo "no longer true: $what" >&2
            return 1
        fi
        if (( $(date +%s%N) > end )); then
            [ "$mode" = while ] && return 0
            echo "timed out after $seconds s waiting for $what" >&2
            return 1
        fi
        sleep 0.02
    done
}
# Waits for a state, DEADLINE seconds at most (10 unless set): `poll "what" test...`.
poll() { local what=$1; shift; watch until "${DEADLINE:-10}" "$what" "$@"; }
# Checks that a state lasts: `holds seconds "what" test...`.
holds() { local seconds=$1 what=$2; shift 2; watch while "$seconds" "$what" "$@"; }

# Brings up the accessibility bus of the current D-Bus session and has Qt programs started
# from here talk to it; the launcher's pid joins the caller's `pids`.
startAccessibilityBus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    busUp() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
    poll "the accessibility bus" busUp
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# Reports one check; `finish` ends the script with their verdict.
failures=0
expect() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
finish() { exit $(( failures > 0 )); }

# Pipelines read their input whole: with pipefail, a reader that stops early (grep -q, head)
# would fail the check whenever the writer is still writing.
visibleWindow() { xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p | grep .; }
noVisibleWindow() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
activeWindowIs() { xdotool getactivewindow getwindowname 2>/dev/null | grep "$1" >/dev/null; }
keyboardIn() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# Sets `code` to the program's exit code once it has ended; one that does not end within the
# deadline is killed. Not in a subshell: only this shell can wait for its own child.
ending() {
    poll "dorvex to end" ended "$1" || kill "$1" 2>/dev/null || true
    code=0
    wait "$1" || code=$?
}

# Prints the id of a visible window whose title matches, once there is one.
window() { poll "a window named '$1'" visibleWindow "$1" >/dev/null && visibleWindow "$1"; }
# Returns once no visible window's title matches.
gone() { poll "the window named '$1' to close" noVisibleWindow "$1"; }
# Returns once the window named so is active and has the keyboard, so a key press goes there.
active() {
    local id
    id=$(window "$1") || return 1
    poll "the window named '$1' to be active" activeWindowIs "$1" || return 1
    poll "the keyboard to reach the window named '$1'" keyboardIn "$id"
}

# The controls' rectangles by name, as the program lays them out under this desktop's font
# (tools/ControlTable.cpp): x and y of the lower-left corner, measured from the bottom left of
# the window's client area, then width and height. Read once, from the build being checked.
declare -A controls=()
loadControls() {
    (( ${#controls[@]} > 0 )) && return
    local table
    table=$("${build:-build}/tools/dorvex_controls") || { echo "cannot read the controls' places" >&2; return 1; }
    eval "controls=($table)"
}

# Clicks the middle of a control of a window; further arguments go to xdotool's click
# before the button (`--repeat 2 --delay 60` is a double-click).
#   clickOn <window id> <control> [click options...]
clickOn() {
    local window=$1 control=$2 x y w h height; shift 2
    loadControls
    read -r x y w h <<<"${controls[$control]}"
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    xdotool mousemove --window "$window" $(( x + w / 2 )) $(( height - y - h + h / 2 )) click "$@" 1
}
