#!/usr/bin/env bash
# Reads the viewer as a screen reader does: the built viewer runs on a
# folder of its own on a virtual X display, on a session bus with the
# accessibility bus, and an AT-SPI client (python3-pyatspi) reads and uses
# it. Usage: screen-reader-test.sh <viewer> [check|dump]
set -euo pipefail
program=$1
mode=${2:-check}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter, for which python3-pyatspi is installed; another
# python3 may come first on the PATH.
python=/usr/bin/python3

if [[ "${SCREEN_READER_INNER:-}" == "" ]]; then
    export SCREEN_READER_INNER=display
    exec bash "$here/with-display.sh" dbus-run-session -- bash "$0" "$program" "$mode"
fi

folder=$(mktemp -d)
viewer=""
cleanup() {
    [[ -n "$viewer" ]] && kill "$viewer" 2> /dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

# A list tab with a group and its sub-field, a tab with a long value, and the
# picture tab.
cp "$program" "$folder/kartavia"
cp -r "$(dirname "$program")/modules" "$folder/"
printf '!Overview\r\n\r\nCapital|0||\r\n~Area\r\nLand|0|sq km|\r\n\r\n!People\r\n\r\nMotto|0||\r\n!Flag\r\n' \
    > "$folder/template.txt"
motto="The $(printf 'very %.0s' $(seq 1 150))long motto"
sqlite3 "$folder/kartavia.mdb" <<SQL
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE, Motto TEXT);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'at.png', 'Vienna', 82445, '$motto');
insert into tbl_Country values (2, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200, 'Unity');
SQL
convert -size 90x60 xc:red "$folder/at.png"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$folder/kartavia" > "$folder/viewer.log" 2>&1 &
viewer=$!
"$python" "$here/screen-reader-check.py" "$mode" || { cat "$folder/viewer.log" >&2; exit 1; }
[[ "$mode" == check ]] || exit 0
# File > Exit was pressed: the viewer ends, and cleanly, with its
# accessibility interfaces in use.
for _ in $(seq 1 100); do
    kill -0 "$viewer" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$viewer" 2> /dev/null; then
    echo "FAIL: the viewer did not end after File > Exit" >&2
    exit 1
fi
status=0
wait "$viewer" 2> /dev/null || status=$?
viewer=""
if [[ $status -ne 0 ]]; then
    echo "FAIL: the viewer ended with status $status after File > Exit" >&2
    cat "$folder/viewer.log" >&2
    exit 1
fi
echo "PASS: File > Exit, pressed through AT-SPI, ends the viewer cleanly"
