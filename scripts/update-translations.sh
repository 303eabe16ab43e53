#!/usr/bin/env bash
# Refreshes the interface's .ts files from the texts in the code (tr() and
# QCoreApplication::translate), dropping texts the code no longer has. Run it
# after changing an interface text, then translate what it reports as
# unfinished (Qt Linguist, or by hand in the .ts file). The English file holds
# only the texts with a count (%n), for their singular and plural.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
languages=(de fr es pt ru zh_CN ar)
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h -I . \
    core platform toolkit dialogs app -ts $(printf "translations/kartavia_%s.ts " "${languages[@]}")
"$lupdate" -silent -no-obsolete -pluralonly -locations none -extensions cpp,h -I . \
    core platform toolkit dialogs app -ts translations/kartavia_en.ts
