#!/usr/bin/env bash
# Runs each fuzzer for a bounded time, starting from the committed seed corpus (which it
# only reads): `tools/run-fuzzers.sh <build folder> <seconds per fuzzer>`.
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in controller calendar invocation marks; do
    mkdir -p "$work/$target"
    echo "fuzzing $target for $seconds s"
    # A walk through the calendar takes a few bytes an input: let it grow past the short seeds.
    length=()
    [ "$target" = calendar ] && length=(-max_len=512)
    [ "$target" = marks ] && length=(-max_len=4096)
    "$build/fuzz/dorvex_fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "${length[@]}" \
        -artifact_prefix="$work/" "$work/$target" "$root/fuzz/corpus/$target" \
        > "$work/$target.log" 2>&1 || {
        grep -vE "propagateSizeHints" "$work/$target.log" | tail -60
        for artifact in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
            [ -e "$artifact" ] && echo "reproducer ($artifact): $(base64 -w0 "$artifact")"
        done
        exit 1
    }
    grep -E "^Done|stat::number_of_executed_units" "$work/$target.log"
done
