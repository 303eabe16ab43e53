#!/usr/bin/env bash
# Runs inside a display: starts the viewer, waits for its main window,
# saves a picture of it and ends the viewer.  Exit 1 when no window came.
set -euo pipefail
program=$1
shot=$2
"$program" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT
id=""
for _ in $(seq 1 100); do
    id=$(xwininfo -root -tree 2> /dev/null | awk '/"Pellwick Kartavia/ {print $1; exit}')
    [[ -n "$id" ]] && break
    kill -0 "$pid" 2> /dev/null || { echo "The viewer ended before its window opened." >&2; exit 1; }
    sleep 0.1
done
[[ -n "$id" ]] || { echo "No main window appeared." >&2; exit 1; }
sleep 1.5  # let the first page paint
import -window "$id" "$shot"
echo "window $id"
