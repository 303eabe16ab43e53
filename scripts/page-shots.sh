#!/usr/bin/env bash
# Pictures of chosen pages of a data folder, in a language, on a virtual
# display: each "country|tab" given, the longest of their values whole in
# its window, and that country exported (CSV, HTML) and printed to PDF
# (with a picture of each sheet where pdftoppm is at hand).
# Usage: page-shots.sh <build folder> <data folder> <output folder> <locale> <country|tab>...
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
data=$(cd "${2:?data folder}" && pwd)
mkdir -p "${3:?output folder}"
out=$(cd "$3" && pwd)
locale=${4:?locale, e.g. en_US}
shift 4
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target page_shots -j 2 > /dev/null
LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb \
    bash "$here/with-display.sh" "$build/tests/page_shots" "$data" "$out" "$@"
if command -v pdftoppm > /dev/null 2>&1; then
    for pdf in "$out"/export-*.pdf; do
        [[ -f "$pdf" ]] && pdftoppm -r 50 -png "$pdf" "${pdf%.pdf}-sheet"
    done
fi
