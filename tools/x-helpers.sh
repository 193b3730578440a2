# Shell functions for driving the windows with real X input; sourced by the X checks.

# Polls until a visible window with this title exists and prints its id.
window() {
    local id
    for _ in $(seq 500); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.02
    done
    echo "no window named '$1'" >&2
    return 1
}
gone() {
    for _ in $(seq 500); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.02
    done
    echo "window '$1' is still open" >&2
    return 1
}
# Polls until the active window's title matches, as a key press then goes there.
active() {
    for _ in $(seq 500); do
        xdotool getactivewindow getwindowname 2>/dev/null | grep -q "$1" && return 0
        sleep 0.02
    done
    echo "no active window named '$1'" >&2
    return 1
}
# Clicks at a point of a window's client area, given from its top-left corner.
clickAt() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

