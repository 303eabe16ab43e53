#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
# Usage: scripts/fuzz.sh <build dir> <seconds per target> <target>...
# Each target starts from its seeds under fuzz/corpus/<target> (never
# changed here) and keeps what it finds in <build dir>/corpus/<target>.
# Each input has a time limit (FUZZ_TIMEOUT seconds, default 2) and a memory
# limit (FUZZ_RSS_MB, default 1024; one allocation may take at most
# FUZZ_MALLOC_MB, default 512), so a slow or greedy input is a finding like
# a crash. The run goes on after a finding (fork mode) and reports, per
# target, the executions and the crashes, hangs and memory findings; each is
# saved under <build dir>/artifacts/<target>/ and makes the run fail: turn it
# into a seed and a unit test.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?build dir}
seconds=${2:?seconds}
shift 2
targets=("$@")

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTAVIA_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build "$dir" -j "${JOBS:-2}" --target "${targets[@]}"

timeout=${FUZZ_TIMEOUT:-2}
rss=${FUZZ_RSS_MB:-1024}
malloc=${FUZZ_MALLOC_MB:-512}
count() { find "$1" -maxdepth 1 -name "$2-*" | wc -l; }

failed=()
printf "%-16s %8s %12s %8s %6s %7s\n" target status executions crashes hangs memory
for target in "${targets[@]}"; do
    corpus="$dir/corpus/$target"
    artifacts="$dir/artifacts/$target"
    mkdir -p "$corpus" "$artifacts"
    log="$dir/$target.log"
    before=$(find "$artifacts" -maxdepth 1 -type f | wc -l)
    # One job at a time (the machine is shared); fork mode so that a
    # finding is saved and the search goes on.
    QT_QPA_PLATFORM=offscreen "$dir/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
        -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss" -malloc_limit_mb="$malloc" \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" > "$log" 2>&1 || true
    # Fork mode's status lines: "#<runs>: cov: ... oom/timeout/crash: a/b/c ...".
    runs=$(sed -n 's/^#\([0-9]*\):.*/\1/p' "$log" | tail -1)
    crashes=$(( $(count "$artifacts" crash) + $(count "$artifacts" leak) ))
    hangs=$(count "$artifacts" timeout)
    memory=$(count "$artifacts" oom)
    after=$(find "$artifacts" -maxdepth 1 -type f | wc -l)
    status=ok
    if grep -q "ERROR: libFuzzer\|ERROR: AddressSanitizer" "$log" && [[ $after -eq $before ]]; then
        status=FAILED # the fuzzer itself failed to run
    fi
    if [[ $after -gt $before || $status == FAILED ]]; then
        status=FAILED
        failed+=("$target")
    fi
    printf "%-16s %8s %12s %8s %6s %7s\n" "$target" "$status" "${runs:-?}" "$crashes" "$hangs" "$memory"
done
echo "(logs: $dir/<target>.log; findings: $dir/artifacts/<target>/)"

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Findings in: ${failed[*]} (see $dir/artifacts/)" >&2
    exit 1
fi
