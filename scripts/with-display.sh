#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1280 by 800), which the
# X server picks itself among the free ones, so that tests running at the
# same time never take the same display.
# Usage: with-display.sh <command> [arguments...]
set -euo pipefail
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$numberfile" 2> /dev/null &
server=$!
trap 'kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; rm -f "$numberfile"' EXIT
for _ in $(seq 1 100); do
    [[ -s "$numberfile" ]] && break
    kill -0 "$server" 2> /dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$numberfile" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$numberfile")"
"$@"
