#!/bin/bash
# The layer check itself: it passes on a copy of the sources and fails once
# a window names the database (a forward declaration is enough) or includes
# its engine, or a folder includes from one above it.
set -u
root=${1:-$(dirname "$0")/..}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() {
    rm -rf "$work/src"
    mkdir -p "$work/src"
    (cd "$root" && cp -r core platform toolkit dialogs app tools "$work/src/")
}
failed=0
expect() {
    local want=$1 what=$2
    bash "$root/scripts/check-layers.sh" "$work/src" > "$work/out" 2>&1
    local got=$?
    if [[ $got -ne $want ]]; then
        echo "FAIL: $what: the check exited $got, not $want"
        cat "$work/out"
        failed=1
    else
        echo "ok: $what"
    fi
}
fresh
expect 0 "the sources as they are"
echo "class Database;" >> "$work/src/app/CountryList.h"
expect 1 "a forward declaration of Database in app/"
fresh
printf '#include "core/data/engine/Recordset.h"\n' >> "$work/src/dialogs/frmRank.cpp"
expect 1 "the database's engine included in dialogs/"
fresh
printf 'void f(Database &db);\n' >> "$work/src/toolkit/Twips.h"
expect 1 "Database named in toolkit/"
fresh
printf '#include "app/frmMain.h"\n' >> "$work/src/toolkit/Twips.h"
expect 1 "an include from a folder above"
exit $failed
