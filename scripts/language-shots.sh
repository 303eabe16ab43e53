#!/usr/bin/env bash
# Pictures of the main window, Find, Rank with its map and the About box in
# German, Russian, Chinese and Arabic (and English, to compare), on a virtual
# display, from the data that make run prepared.
# Usage: language-shots.sh <build folder> <output folder>
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
mkdir -p "${2:?output folder}"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target language_shots -j 2 > /dev/null
shots="$build/tests/language_shots"
run() {
    LANG=$1.UTF-8 LC_ALL=$1.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb \
        bash "$here/with-display.sh" "$shots" "$build/run" "$out" "$2"
}
run en_US "allemagne"
run de_DE "Deutschland"
run ru_RU "Герм"
run zh_CN "德国"
run ar_EG "ألمانيا"
