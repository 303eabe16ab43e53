#!/usr/bin/env bash
# The screenshots that the AppStream metainfo shows in a software centre,
# taken on the real data with real X input under a window manager: a
# country's page, and the countries ranked by a field with their map. Each
# is saved as a small PNG (256 colours).
# Usage: metainfo-screenshots.sh <viewer beside its data> <output folder> [country]
set -euo pipefail
program=$(realpath "${1:?viewer}")
mkdir -p "${2:?output folder}"
out=$(cd "$2" && pwd)
country=${3:-Japan}
here=$(cd "$(dirname "$0")" && pwd)
if [[ "${METAINFO_SHOTS_INNER:-}" != 1 ]]; then
    export METAINFO_SHOTS_INNER=1
    exec bash "$here/with-display.sh" bash "$0" "$program" "$out" "$country"
fi

pids=()
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
}
trap stop EXIT
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 1
"$program" > /dev/null 2>&1 &
pids+=($!)

# Waits up to 10 s for the one visible window whose title matches $1, and prints its id.
window() {
    local id _
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    return 1
}
# Saves the window with its frame, in 256 colours.
save() {
    local frame
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    import -window "$frame" -colors 256 "PNG8:$out/$2"
    echo "$out/$2: $(identify -format '%wx%h' "$out/$2"), $(du -k "$out/$2" | cut -f1) KB"
}

main=$(window '^Pellwick Kartavia')
sleep 1
xdotool windowactivate --sync "$main"
xdotool key ctrl+f
sleep 0.5
xdotool type --delay 30 "$country"
xdotool key Return
sleep 1
xdotool windowactivate --sync "$main"
# From the tree to the tab row, then the third tab (People and Society).
xdotool key Tab Right Right
sleep 1
save "$main" kartavia-page.png

# The list, its first row (Population), and Rank by This Field.
xdotool key Tab Down Up
sleep 0.5
xdotool key ctrl+r
rank=$(window '^Rank') || { import -window root "$out/failure.png"; exit 1; }
sleep 2
save "$rank" kartavia-rank.png
