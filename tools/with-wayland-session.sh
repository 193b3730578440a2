#!/usr/bin/env bash
# Runs a command in a headless Wayland session of its own: weston on its headless backend
# with a private runtime folder, a private D-Bus session with the accessibility bus up, Qt
# programs started from it native Wayland clients that talk to screen readers. There is no
# keyboard or pointer: the command drives programs through AT-SPI.
# `tools/with-wayland-session.sh command [args...]`. Every wait has a deadline.
set -euo pipefail
if [ -z "${DORVEX_WAYLAND_SESSION:-}" ]; then
    exec env DORVEX_WAYLAND_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/x-helpers.sh"

pids=()
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-dorvex --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
pids+=($!)
poll "weston to open its socket" test -S "$runtime/wayland-dorvex"
export WAYLAND_DISPLAY=wayland-dorvex QT_QPA_PLATFORM=wayland

startAccessibilityBus

"$@"
