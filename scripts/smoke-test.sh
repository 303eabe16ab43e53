#!/usr/bin/env bash
# Opens the viewer in a real window on a virtual X display, with the small
# program folder that the real-window test uses too, and checks that a
# picture of a painted main window can be taken.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

bash "$here/sample-folder.sh" "$program" "$folder"

shot="$folder/shot.png"
bash "$here/with-display.sh" bash "$here/screenshot.sh" "$folder/kartavia" "$shot"
[[ -s "$shot" ]] || { echo "no screenshot" >&2; exit 1; }
size=$(identify -format '%w %h' "$shot")
colours=$(identify -format '%k' "$shot")
echo "screenshot $size, $colours colours"
read -r width height <<< "$size"
(( width >= 800 && height >= 400 )) || { echo "window too small: $size" >&2; exit 1; }
(( colours > 16 )) || { echo "the window looks blank" >&2; exit 1; }
echo "1 passed, 0 failed"
