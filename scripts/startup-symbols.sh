#!/usr/bin/env bash
# Writes app/startup-symbols.txt: the program's own functions that run from
# its start to the first page painted, which the link lays out side by side.
# Run it after a change that moves much of start-up's work to other functions;
# a list gone stale costs only some memory, never a wrong build.
#   startup-symbols.sh [build folder]
set -euo pipefail
command -v valgrind > /dev/null || { echo "this needs valgrind (apt-get install valgrind)" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
cmake --build "$build" --target bench_startup -j "$(nproc)" > /dev/null
bash "$here/prepare-data.sh" "$build" "$build/run" > /dev/null 2>&1 || {
    echo "the data could not be prepared: run make run once" >&2
    exit 1
}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out" \
    "$build/bench/bench_startup" "$build/run" > /dev/null 2>&1
# Every function of the start-up program that ran, by its linker name (a
# recursion's "'2" taken off); the stand-in's own main is the program's too.
callgrind_annotate --auto=no --threshold=100 "$out" \
    | sed -nE 's/^ *[0-9,]+ +\([^)]*\) +([^ ]*:)?([^ ]+) \[.*\/bench_startup\]$/\2/p' \
    | sed -E "s/'[0-9]+$//" \
    | grep -E '^(_Z|_GLOBAL__sub_I_|main$)' \
    | LC_ALL=C sort -u > "$here/../app/startup-symbols.txt"
echo "$(wc -l < "$here/../app/startup-symbols.txt") functions in app/startup-symbols.txt"
