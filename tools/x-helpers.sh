# Shell functions for driving the windows with real X input; sourced by the X checks.

# Runs a test every 20 ms until it succeeds, for 10 s at most: `poll "what it waits for" test...`.
poll() {
    local what=$1; shift
    for _ in $(seq 500); do
        "$@" && return 0
        sleep 0.02
    done
    echo "timed out waiting for $what" >&2
    return 1
}

visibleWindow() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
noVisibleWindow() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
activeWindowIs() { xdotool getactivewindow getwindowname 2>/dev/null | grep -q "$1"; }

# Prints the id of a visible window whose title matches, once there is one.
window() { poll "a window named '$1'" visibleWindow "$1" >/dev/null && visibleWindow "$1"; }
# Returns once no visible window's title matches.
gone() { poll "the window named '$1' to close" noVisibleWindow "$1"; }
# Returns once the active window's title matches, as a key press then goes there.
active() { poll "the window named '$1' to have the keyboard" activeWindowIs "$1"; }
# Clicks at a point of a window's client area, given from its top-left corner.
clickAt() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
