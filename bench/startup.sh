#!/usr/bin/env bash
# Process start until the main window is shown and idle, ours against an empty Qt window,
# both on the offscreen platform: `bench/startup.sh <build folder>`.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
json=$(mktemp)
hyperfine --shell=none --warmup 10 --runs 100 --export-json "$json" \
    -n ours "$build/bench/dorvex_startup_probe" \
    -n peer "$build/bench/dorvex_empty_window" >&2
python3 - "$json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
ours, peer = results["ours"]["mean"], results["peer"]["mean"]
print(f"{'start-up until shown and idle':40s} {ours*1e6:11.3f} us {peer*1e6:11.3f} us {ours/peer:10.2f}")
PY
rm -f "$json"
