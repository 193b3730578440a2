#!/usr/bin/env bash
# Process start until the first frame, ours against a plain Qt peer showing the same kind of
# window: the main window against the same button and fields, `--pick` against Qt's calendar
# widget. `bench/startup.sh <build folder> [offscreen|x|wayland]`: offscreen by default; with
# x, on the display of the session it runs in (tools/with-x-session.sh), where the first frame
# comes once the window manager has mapped the window; with wayland, as a native client of the
# compositor of the session it runs in (tools/with-wayland-session.sh).
set -euo pipefail
build=${1:-build}
platform=${2:-offscreen}
case $platform in
    offscreen | wayland) export QT_QPA_PLATFORM=$platform ;;
    *) export QT_QPA_PLATFORM=xcb ;;
esac
scratch=$(mktemp -d) # private, as a runtime folder must be
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}
json=$scratch/results.json
hyperfine --shell=none --warmup 5 --runs 41 --export-json "$json" \
    -n main "$build/bench/dorvex_startup_probe" -n main-peer "$build/bench/dorvex_plain_window" \
    -n pick "$build/bench/dorvex_pick_probe" -n pick-peer "$build/bench/dorvex_calendar_widget" >&2
python3 - "$json" "$platform" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
where = sys.argv[2]
for case, label in (("main", "main window (peer: same controls, plain Qt)"), ("pick", "--pick (peer: QCalendarWidget)")):
    ours, peer = results[case]["median"], results[case + "-peer"]["median"]
    print(f"start-up to first frame, {where}, {label}: {ours*1e3:.1f} ms vs {peer*1e3:.1f} ms, ratio {ours/peer:.2f}")
PY
