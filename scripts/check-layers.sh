#!/usr/bin/env bash
# Checks that no source file includes from a folder above its own:
#   core/  <- platform/  <- toolkit/  <- dialogs/  <- app/
# and that tools/ use core/ only, each of their topics (as each of core/'s)
# including only from its own level and below. app/ includes from dialogs/ only the
# windows it opens (dialogs/frm*.h), and no window folder includes the
# database's engine (core/data/engine/) or names its handle. core/ also
# includes no Qt Gui or Widgets header. Prints each offending line; exits 1 when there is one.
# Usage: check-layers.sh [source folder] [Qt Core's header folder]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
qt_core=${2:-}
cd "$root"

status=0
# check <folder> <pattern of folders it must not include from> [what to say]
check() {
    local folder=$1 forbidden=$2 said=${3:-includes from a folder above it}
    local hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($forbidden)/" "$folder" \
               --include='*.h' --include='*.cpp' --include='*.in' || true)
    if [[ -n "$hits" ]]; then
        echo "$folder/ $said:"
        echo "$hits"
        status=1
    fi
}

check core 'platform|toolkit|app|dialogs|tools|QtGui|QtWidgets'
check platform 'toolkit|app|dialogs|tools'
check toolkit 'app|dialogs|tools'
check dialogs 'app|tools'
check app 'tools'
check tools 'platform|toolkit|app|dialogs'

# The core's topics build on each other in one direction: errors, then
# numbers and files, the template, the data, the page, find/rank/compare,
# the map, the charts, export.
check core/errors 'core/(numbers|files|template|data|page|query|map|export)'
check core/numbers 'core/(files|template|data|page|query|map|export)'
check core/files 'core/(numbers|template|data|page|query|map|export)'
check core/template 'core/(data|page|query|map|export)'
check core/data 'core/(template|page|query|map|export)'
# The database's engine knows nothing of the readers built on it.
check core/data/engine 'core/data/readers'
check core/page 'core/(query|map|export)'
check core/query 'core/(map|export)'
check core/map 'core/(chart|export)'
check core/chart 'core/export'

# The importer's topics likewise: files and its error, reading the Factbook,
# the fact columns, writing the output, then names and shapes side by side,
# and the import that uses them all.
check tools/files 'tools/(factbook|columns|output|names|shapes|import)'
check tools/factbook 'tools/(columns|output|names|shapes|import)'
check tools/columns 'tools/(output|names|shapes|import)'
check tools/output 'tools/(names|shapes|import)'
check tools/names 'tools/(shapes|import)'
check tools/shapes 'tools/(names|import)'

# The windows read the database through the core's readers only: they
# include nothing of its engine and name no database handle, not even in a
# forward declaration.
for folder in toolkit dialogs app; do
    check "$folder" 'core/data/engine' "includes the database's engine; it reads through the core's readers"
    hits=$(grep -rnw 'Database' "$folder" --include='*.h' --include='*.cpp' || true)
    if [[ -n "$hits" ]]; then
        echo "$folder/ names the database; it reads through the core's readers:"
        echo "$hits"
        status=1
    fi
done

# app/ opens the windows of dialogs/ and uses nothing else of theirs.
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]dialogs/' app \
           --include='*.h' --include='*.cpp' --include='*.in' | grep -vE '["<]dialogs/frm[A-Za-z]*\.h[">]' || true)
if [[ -n "$hits" ]]; then
    echo "app/ includes from dialogs/ more than the windows it opens:"
    echo "$hits"
    status=1
fi

# Widget and GUI classes by their short header names, which the core's
# include path does not reach anyway; caught here with a readable message.
if [[ -n "$qt_core" && -d "$qt_core" ]]; then
    while IFS=: read -r file line header; do
        name=${header#*<}
        name=${name%%>*}
        if [[ "$name" == Q* && "$name" != */* && ! -e "$qt_core/$name" ]]; then
            echo "core/ includes <$name>, which is not a Qt Core header: $file:$line"
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' core --include='*.h' --include='*.cpp' || true)
fi

if [[ $status -eq 0 ]]; then
    echo "layers ok"
fi
exit $status
