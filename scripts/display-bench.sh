#!/usr/bin/env bash
# The figures of a real X display: the built viewer on the real data, on a
# virtual display of its own with a window manager (as the real-window test
# runs it), used through the X server's test input.
# Usage: display-bench.sh <build folder> <data folder> [rounds]
# With BENCH_DISPLAY_TRACE=1 and DISPLAY_BENCH_LOG=<file>, each click and its
# damage are written to that file.
set -euo pipefail
build=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
rounds=${3:-15}
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${DISPLAY_BENCH_INNER:-}" != 1 ]]; then
    for tool in Xvfb openbox; do
        if ! command -v "$tool" > /dev/null 2>&1; then
            echo "(the display figures are skipped: $tool is missing)"
            exit 0
        fi
    done
    export DISPLAY_BENCH_INNER=1
    exec bash "$here/with-display.sh" bash "$0" "$@"
fi

# The viewer reads its data from its own folder.
folder=$(mktemp -d)
openbox > /dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2> /dev/null || true; rm -rf "$folder"' EXIT
cp -r "$build/kartavia" "$build/modules" "$folder/"
for name in kartavia.mdb template.txt flags; do
    ln -s "$data/$name" "$folder/$name"
done
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$build/bench/bench_display" "$folder/kartavia" "$rounds" 2> "${DISPLAY_BENCH_LOG:-/dev/null}"
# Without the window manager, windows are neither framed nor activated as a person's are.
kill -0 "$wm" 2> /dev/null || echo "(the window manager exited during the display figures: they are not comparable)"
