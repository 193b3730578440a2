#!/usr/bin/env bash
# Runs a command on a virtual X server (1024 x 768 unless --screen WxH says otherwise) with a
# window manager, as a user's desktop would have them:
# `tools/with-x-session.sh [--screen WxH] [--a11y] command [args...]`. With
# --a11y the command runs in a D-Bus session of its own with the accessibility bus up, and
# Qt programs started from it talk to screen readers. Every wait has a deadline; one that
# runs out ends the session with a message.
set -euo pipefail
screen=1024x768
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi
if [ "${1:-}" = --a11y ] && [ -z "${DORVEX_A11Y_SESSION:-}" ]; then
    shift
    # Again, inside a fresh session bus; the launcher there brings up the accessibility bus.
    exec env DORVEX_A11Y_SESSION=1 dbus-run-session -- "$0" --screen "$screen" --a11y "$@"
fi
a11y=false
if [ "${1:-}" = --a11y ]; then a11y=true; shift; fi
source "$(dirname "$0")/x-helpers.sh"

pids=()
scratch=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
# -noreset: monitors set with xrandr outlive the clients that set them.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
poll "Xvfb to announce its display" grep -q '^[0-9][0-9]*$' "$scratch/display"
export DISPLAY=":$(cat "$scratch/display")"

openbox >/dev/null 2>&1 &
pids+=($!)
wmUp() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep "window id" >/dev/null; }
poll "openbox to announce itself on the root window" wmUp
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}

if $a11y; then
    startAccessibilityBus
fi

"$@"
