#!/usr/bin/env bash
# Runs a test program under strace and fails when, between its trace marks,
# any file outside the program's folder was opened (or tried): a file in the
# folder named outside-of-app-folder, a device, or a pipe.
set -euo pipefail
program=${1:?test program}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
# The leak checker cannot work under ptrace; the untraced run checks leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=open,openat,openat2 -o "$trace" "$program"
opened=$(awk '/kartavia-trace\/begin/ {inside=1; next} /kartavia-trace\/end/ {inside=0} inside' "$trace" \
         | grep -E 'outside-of-app-folder|/dev/zero|pipe\.png' || true)
if [[ -n "$opened" ]]; then
    echo "Opened outside the program's folder:" >&2
    echo "$opened" >&2
    exit 1
fi
grep -q 'kartavia-trace/begin' "$trace" || { echo "no trace marks: the test did not run" >&2; exit 1; }
echo "nothing outside the program's folder was opened"
