#!/bin/bash
# Fails when a product header is not named in the README's map of files by
# role, so that the map a newcomer reads stays whole. A header counts as named
# when its name without the extension (BuildInfo.h.in keeps its full name)
# appears in backquotes in README.md.
set -u
root=${1:-$(dirname "$0")/..}
readme="$root/README.md"
[ -f "$readme" ] || { echo "no README.md in $root"; exit 1; }
missing=0
while IFS= read -r header; do
    name=$(basename "$header")
    case "$name" in
        *.h) name=${name%.h} ;;
    esac
    if ! grep -qF "\`$name\`" "$readme"; then
        echo "README.md does not name $header (write \`$name\` on its folder's line)"
        missing=$((missing + 1))
    fi
done < <(cd "$root" && find core toolkit dialogs app platform tools \( -name '*.h' -o -name '*.h.in' \) | sort)
if [ "$missing" -gt 0 ]; then
    echo "$missing header(s) not named in README.md"
    exit 1
fi
echo "every header is named in README.md"
