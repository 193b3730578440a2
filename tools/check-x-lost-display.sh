#!/usr/bin/env bash
# The X connection lost under an open window, as a script running `dorvex` meets it: the X
# server ends (a private Xvfb of its own for each case, killed once the window is mapped), or
# xkill ends the program's connection to the session's server. Both modes then exit 2, never
# 1 (the status of a day not chosen), say one line of their own and print nothing on
# standard output; so also with Qt's warnings switched off, and in the language of --locale.
# Run inside tools/with-x-session.sh: `tools/check-x-lost-display.sh <build folder>`.
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/x-helpers.sh"

scratch=$(mktemp -d)
servers=()
cleanup() {
    for server in "${servers[@]}"; do kill "$server" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

lostX="dorvex: the connection to the X server was lost."

# Starts an X server of its own; sets `server` (its pid) and `serverDisplay`.
privateServer() {
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    server=$!
    servers+=("$server")
    poll "a private Xvfb to announce its display" grep -q '^[0-9][0-9]*$' "$scratch/display"
    serverDisplay=":$(cat "$scratch/display")"
}


# One case: how the connection is lost (server, xkill), the window's title, the line it must
# say, then the environment and the program's arguments (env's form: NAME=value... args...).
lose() {
    local how=$1 title=$2 line=$3 display=$DISPLAY id; shift 3
    if [ "$how" = server ]; then
        privateServer
        display=$serverDisplay
    fi
    env DISPLAY="$display" LANGUAGE= LC_ALL=C.UTF-8 "$@" >"$scratch/out" 2>"$scratch/err" &
    local pid=$!
    if ! id=$(DISPLAY=$display window "$title"); then
        expect "$* maps its window '$title'" false
        kill "$pid" 2>/dev/null || true
        wait "$pid" || true
        return
    fi
    if [ "$how" = server ]; then
        kill "$server"
    else
        xkill -id "$id" >/dev/null
    fi
    ending "$pid"
    local what="$* under '$title'"
    [ "$how" = server ] && what+=", its X server killed" || what+=", its connection killed by xkill"
    expect "$what: exits 2 (got $code)" test "$code" -eq 2
    expect "$what: says '$line' alone (said: '$(cat "$scratch/err")')" test "$(cat "$scratch/err")" = "$line"
    expect "$what: prints nothing on standard output (printed: '$(cat "$scratch/out")')" test ! -s "$scratch/out"
}

for how in server xkill; do
    lose "$how" '^Current Date' "$lostX" "$build/dorvex" --pick --date 2015-02-14
    lose "$how" '^Calendar Application$' "$lostX" "$build/dorvex"
done
# Without Qt's warning to go by, the program finds the broken connection as Qt ends it.
lose server '^Current Date' "$lostX" QT_LOGGING_RULES='*.warning=false' "$build/dorvex" --pick
lose server '^Aktuelles Datum' "dorvex: die Verbindung zum X-Server ging verloren." "$build/dorvex" --pick --locale de_DE

finish
