#!/usr/bin/env bash
# Pictures of the map window on the real data, for a person to look at: the
# viewer is driven with real X input (Find picks each country, View > Map
# shows it), and each map window is saved as a PNG.
# Usage: map-screenshots.sh <run folder with the viewer and its data> <output folder> [country...]
# With MAP_ZOOM set to xdotool key names ("plus plus", "minus"), each map is
# also saved after those keys, as map-<country>-zoomed.png.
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
    if [[ -n "${MAP_ZOOM:-}" ]]; then
        # The keys reach the map itself, which a right click focuses without
        # picking a country.
        xdotool mousemove --window "$map" 300 40 click 3
        # shellcheck disable=SC2086
        xdotool key --delay 200 $MAP_ZOOM
        sleep 0.8
        import -window "$map" "$out/map-$name-zoomed.png"
        echo "$out/map-$name-zoomed.png"
    fi
done
