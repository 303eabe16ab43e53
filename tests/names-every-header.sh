#!/bin/bash
# Fails when a product header is not named in the README's map of files by
# role on its own folder's line, so that the map a newcomer reads stays whole
# and true. A folder's line is the list item that starts with the folder in
# backquotes ("- `core/data/readers/`: ..."), with the lines that continue
# it; a header counts as named when its name without the extension
# (BuildInfo.h.in keeps its full name) appears there in backquotes.
set -u
root=${1:-$(dirname "$0")/..}
readme="$root/README.md"
[ -f "$readme" ] || { echo "no README.md in $root"; exit 1; }
# Each folder's line joined into one: "<folder>/<TAB><text>".
lines=$(awk '
    function flush() { if (folder != "") print folder "\t" text; folder = ""; text = "" }
    /^[[:space:]]*- `[^`]*\/`/ {
        flush()
        start = index($0, "`")
        rest = substr($0, start + 1)
        folder = substr(rest, 1, index(rest, "`") - 1)
        text = $0
        next
    }
    /^[[:space:]]*- / || /^[[:space:]]*$/ || /^[^[:space:]]/ { flush(); next }
    { if (folder != "") text = text " " $0 }
    END { flush() }
' "$readme")
missing=0
while IFS= read -r header; do
    name=$(basename "$header")
    case "$name" in
        *.h) name=${name%.h} ;;
    esac
    folder="$(dirname "$header")/"
    line=$(printf '%s\n' "$lines" | awk -F'\t' -v f="$folder" '$1 == f { print $2 }')
    if [ -z "$line" ]; then
        echo "README.md has no line for $folder (write \"- \`$folder\`: ...\" naming \`$name\`)"
        missing=$((missing + 1))
    elif ! printf '%s' "$line" | grep -qF "\`$name\`"; then
        echo "README.md does not name $header on the line of $folder (write \`$name\` there)"
        missing=$((missing + 1))
    fi
done < <(cd "$root" && find core toolkit dialogs app platform tools \( -name '*.h' -o -name '*.h.in' \) | sort)
if [ "$missing" -gt 0 ]; then
    echo "$missing header(s) not named on their folder's line in README.md"
    exit 1
fi
echo "every header is named on its folder's line in README.md"
