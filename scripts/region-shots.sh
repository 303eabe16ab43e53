#!/usr/bin/env bash
# Pictures of Rank by region (Africa, Europe, Oceania, South America) and of
# Compare with eight countries, on a virtual display, from a run folder's
# data (the one make run prepared, or another import).
# Usage: region-shots.sh <build folder> <run folder> <output folder> <edition's name> [region...]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
folder=$(cd "${2:?run folder}" && pwd)
mkdir -p "${3:?output folder}"
out=$(cd "$3" && pwd)
edition=${4:?edition name}
shift 4
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target region_shots -j 2 > /dev/null
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb \
    bash "$here/with-display.sh" "$build/tests/region_shots" "$folder" "$out" "$edition" "$@"
