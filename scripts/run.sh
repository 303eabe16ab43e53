#!/usr/bin/env bash
# Lays out a folder with the viewer beside its data files and opens it.
# Without a display it opens the viewer on a virtual one, saves a screenshot
# of the main window and prints its path.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
folder="$build/run"

bash "$here/prepare-data.sh" "$build" "$folder"
cp -f "$build/kartavia" "$build/kartavia-jetread" "$folder/"
cp -rf "$build/modules" "$folder/"

if [[ -n "${DISPLAY:-}" ]] && xdpyinfo > /dev/null 2>&1; then
    exec "$folder/kartavia"
fi

shot="$build/kartavia-screenshot.png"
echo "No display: starting the viewer on a virtual display for a screenshot."
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$here/screenshot.sh" "$folder/kartavia" "$shot"
echo "Screenshot of the main window: $shot"
