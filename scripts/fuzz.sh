#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
# Usage: scripts/fuzz.sh <build dir> <seconds per target> <target>...
# Each target starts from its seeds under fuzz/corpus/<target> (never
# changed here) and keeps what it finds in <build dir>/corpus/<target>.
# A crash, leak or hang is saved under <build dir>/artifacts/<target>/ and
# makes the run fail; turn it into a seed and a unit test.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build dir}
seconds=${2:?seconds}
shift 2
targets=("$@")

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTAVIA_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$dir" -j "${JOBS:-2}" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
    corpus="$dir/corpus/$target"
    artifacts="$dir/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    log="$dir/$target.log"
    echo "== $target: ${seconds} s"
    # One job at a time: the machine is shared.
    if QT_QPA_PLATFORM=offscreen "$dir/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
            -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -print_final_stats=1 -artifact_prefix="$artifacts/" > "$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed+=("$target")
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "   $status, ${runs:-?} executions (log: $log)"
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Findings in: ${failed[*]} (see $dir/artifacts/)" >&2
    exit 1
fi
