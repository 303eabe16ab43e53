#!/usr/bin/env bash
# Lays out a small program folder for the tests that run the built viewer:
# the viewer, a template with a list tab and the picture tab, three
# countries, two of them with a flag, one of those (of Nepal's size) taller
# than the screen.
# Usage: sample-folder.sh <viewer> <folder>
set -euo pipefail
program=$1
folder=$2
cp "$program" "$folder/kartavia"
# Printing is a module beside the viewer.
cp -r "$(dirname "$program")/modules" "$folder/"
printf '!Overview\r\n\r\nCapital|0||\r\n~Area\r\nLand|0|sq km|\r\n\r\n!Flag\r\n' > "$folder/template.txt"
sqlite3 "$folder/kartavia.mdb" <<'SQL'
create table tbl_Country (Id LONG, CountryNameShort TEXT COLLATE NOCASE, CountryNameLong TEXT, picname TEXT,
                          Capital TEXT, Land DOUBLE);
insert into tbl_Country values (1, 'Austria', 'Republic of Austria', 'at.png', 'Vienna', 82445);
insert into tbl_Country values (2, 'Chad', 'Republic of Chad', 'np.png', 'N''Djamena', 1259200);
insert into tbl_Country values (3, 'Cote d''Ivoire', 'Republic of Côte d''Ivoire', '', 'Yamoussoukro', 318003);
SQL
convert -size 90x60 xc:red "$folder/at.png"
convert -size 1000x1218 xc:blue "$folder/np.png"
