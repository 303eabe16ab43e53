#!/usr/bin/env bash
# Builds and runs the benchmarks on the offscreen platform.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target benchmarks -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/bench_*; do
    [[ -f "$b" && -x "$b" ]] || continue
    echo "== $(basename "$b")"
    "$b" -minimumvalue 5
done
