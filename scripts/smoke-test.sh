#!/usr/bin/env bash
# Opens the viewer in a real window on a virtual X display, with a small
# program folder of its own, and checks that a picture of a painted main
# window can be taken.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$program" "$folder/kartavia"
printf '!Overview\r\n\r\nCapital|0||\r\n~Area\r\nLand|0|sq km|\r\n\r\n!Flag\r\n' > "$folder/template.txt"
sqlite3 "$folder/kartavia.mdb" <<'SQL'
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', '', 'Vienna', 82445);
insert into tbl_Country values (2, 'Chad', 'Republic of Chad', '', 'N''Djamena', 1259200);
SQL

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
