#!/usr/bin/env bash
# Runs a command on a virtual X server (1024 x 768) with a window manager, as a user's
# desktop would have them: `tools/with-x-session.sh [--a11y] command [args...]`. With
# --a11y the command runs in a D-Bus session of its own with the accessibility bus up, and
# Qt programs started from it talk to screen readers.
set -euo pipefail
if [ "${1:-}" = --a11y ] && [ -z "${DORVEX_A11Y_SESSION:-}" ]; then
    shift
    # Again, inside a fresh session bus; the launcher there brings up the accessibility bus.
    exec env DORVEX_A11Y_SESSION=1 dbus-run-session -- "$0" --a11y "$@"
fi
a11y=false
if [ "${1:-}" = --a11y ]; then a11y=true; shift; fi

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "with-x-session: no free X display" >&2; exit 1; }

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY=$display
openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager is up once it announces itself on the root window.
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

if $a11y; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
fi

"$@"
