#!/usr/bin/env bash
# Fails when a .ts file lacks a text of the code, keeps one the code no
# longer has, or holds an unfinished translation. lupdate runs on copies, so
# the check never changes the files in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/kartavia_*.ts "$work"/
status=0
for ts in "$work"/kartavia_*.ts; do
    name="$(basename "$ts")"
    # English needs only the singular and plural of the texts with a count.
    only=()
    [[ "$name" == kartavia_en.ts ]] && only=(-pluralonly)
    (cd "$root" && "$lupdate" -silent "${only[@]}" -locations none -extensions cpp,h -I . \
        core platform toolkit dialogs app -ts "$ts")
    if ! cmp -s "$ts" "$root/translations/$name"; then
        echo "$name: out of date with the code (run scripts/update-translations.sh):"
        diff "$root/translations/$name" "$ts" | head -20
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" || true)
    if [[ "$unfinished" -gt 0 ]]; then
        echo "$name: $unfinished unfinished or obsolete entries:"
        grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | grep '<source>' | head -20
        status=1
    fi
done
exit $status
