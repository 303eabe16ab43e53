#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1280 by 800), which the
# X server picks itself among the free ones, so that tests running at the
# same time never take the same display. The display is used only once a
# client has reached it: a server that wrote its number but cannot be
# reached (a lock left by a server killed while starting) is replaced.
# Usage: with-display.sh <command> [arguments...]
set -euo pipefail
numberfile=$(mktemp)
server=""
stop_server() {
    if [[ -n "$server" ]]; then
        kill "$server" 2> /dev/null || true
        wait "$server" 2> /dev/null || true
    fi
}
trap 'stop_server; rm -f "$numberfile"' EXIT

start_server() {
    : > "$numberfile"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$numberfile" 2> /dev/null &
    server=$!
    for _ in $(seq 1 100); do
        [[ -s "$numberfile" ]] && break
        kill -0 "$server" 2> /dev/null || return 1
        sleep 0.1
    done
    [[ -s "$numberfile" ]] || return 1
    local display=":$(head -n 1 "$numberfile")"
    for _ in $(seq 1 50); do
        if xdpyinfo -display "$display" > /dev/null 2>&1; then
            export DISPLAY="$display"
            return 0
        fi
        kill -0 "$server" 2> /dev/null || return 1
        sleep 0.1
    done
    return 1
}

for attempt in 1 2 3; do
    start_server && break
    stop_server
    server=""
    [[ $attempt -lt 3 ]] || { echo "Xvfb gave no display that a client could reach" >&2; exit 1; }
done
"$@"
