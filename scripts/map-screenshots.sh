#!/usr/bin/env bash
# Pictures of the map window on the real data, for a person to look at: the
# viewer is driven with real X input (Find picks each country, View > Map
# shows it), and each map window is saved as a PNG.
# Usage: map-screenshots.sh <run folder with the viewer and its data> <output folder> [country...]
set -euo pipefail
folder=$(cd "${1:?run folder}" && pwd)
mkdir -p "${2:?output folder}"
out=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")" && pwd)
if [[ "${MAP_SHOTS_INNER:-}" != 1 ]]; then
    export MAP_SHOTS_INNER=1
    exec bash "$here/with-display.sh" bash "$0" "$folder" "$out" "$@"
fi
countries=("$@")
[[ ${#countries[@]} -gt 0 ]] || countries=(France Russia Fiji Tokelau "Pacific Ocean" World "European Union")

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done' EXIT
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 1
"$folder/kartavia" > /dev/null 2>&1 &
pids+=($!)
main=""
for _ in $(seq 1 100); do
    main=$(xdotool search --onlyvisible --name '^Pellwick Kartavia' 2> /dev/null | head -1 || true)
    [[ -n "$main" ]] && break
    sleep 0.1
done
[[ -n "$main" ]] || { echo "no main window" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$main"
xdotool key ctrl+shift+m
sleep 1.5
for country in "${countries[@]}"; do
    xdotool windowactivate --sync "$main"
    xdotool mousemove --sync 1 1
    xdotool key ctrl+f
    sleep 0.5
    xdotool type --delay 30 "$country"
    xdotool key Return
    sleep 1
    map=$(xdotool search --onlyvisible --name '^Map' 2> /dev/null | head -1 || true)
    [[ -n "$map" ]] || { echo "no map window for $country" >&2; continue; }
    xdotool windowactivate --sync "$map"
    sleep 0.5
    name=$(tr ' ' '-' <<< "$country" | tr 'A-Z' 'a-z')
    import -window "$map" "$out/map-$name.png"
    echo "$out/map-$name.png: $(xdotool getwindowname "$map")"
done
