#!/usr/bin/env bash
# Builds the Debian package from the built tree, checks its files and its
# metadata with Debian's own tools, unpacks it into a scratch root with
# dpkg -x and starts the unpacked viewer through its bin/ link on a virtual
# display: its window must show a country of the packaged database, and the
# program folder must be left as the package laid it out. Last, dpkg installs
# and removes it in a root of its own.
# Usage: package-test.sh <build folder> [folder for the screenshot]
# Exit 77 (skipped) where a tool or the prepared data are missing, a failure
# under CI=true.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${PACKAGE_TEST_INNER:-}" == 1 ]]; then
    # On the virtual display: start the viewer, wait for its main window,
    # print its title, save a picture of it, end it.
    program=$1
    shot=$2
    "$program" > /dev/null 2>&1 &
    viewer=$!
    trap 'kill "$viewer" 2> /dev/null || true; wait "$viewer" 2> /dev/null || true' EXIT
    id=""
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name '^Pellwick Kartavia - \[' 2> /dev/null | head -1 || true)
        [[ -n "$id" ]] && break
        kill -0 "$viewer" 2> /dev/null || { echo "the installed viewer ended before its window opened" >&2; exit 1; }
        sleep 0.1
    done
    [[ -n "$id" ]] || { echo "the installed viewer showed no main window" >&2; exit 1; }
    sleep 1.5 # the first page paints
    import -window "$id" "$shot"
    echo "title: $(xdotool getwindowname "$id")"
    # A message box (a missing template, an unreadable database) would be a second window.
    echo "windows: $(xdotool search --onlyvisible --name . 2> /dev/null | grep -c . || true)"
    exit 0
fi

build=$(cd "${1:?build folder}" && pwd)
shots=${2:-$build/package-shots}

skip() {
    if [[ "${CI:-}" == true ]]; then
        echo "FAIL: $* (a skip is a failure under CI=true)" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
passed=0
ok() {
    echo "PASS: $*"
    passed=$((passed + 1))
}

for tool in cpack dpkg-deb dpkg-shlibdeps file strip lintian appstreamcli desktop-file-validate scdoc \
    Xvfb xdotool import sqlite3; do
    command -v "$tool" > /dev/null 2>&1 || skip "$tool is missing (scripts/install-deps.sh installs it)"
done
[[ -e "$build/run/kartavia.mdb" && -e "$build/run/template.txt" ]] ||
    skip "no prepared data in $build/run (make data prepares them)"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
appstream_id=$(cache_value KARTAVIA_APPSTREAM_ID)
version=$(cache_value CMAKE_PROJECT_VERSION)
[[ -n "$appstream_id" && -n "$version" ]] || fail "the build folder is not configured: $build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
debs=("$work"/out/kartavia_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "no single package in $work/out: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ "$(basename "$deb")" == "kartavia_${version}_${arch}.deb" ]] || fail "package named $(basename "$deb")"
ok "the package is built: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

# The files: everything the program needs, nothing else; the flags are the
# prepared ones, one for one.
dpkg-deb -c "$deb" > "$work/contents"
awk '$2 != "root/root" {print}' "$work/contents" > "$work/foreign"
[[ ! -s "$work/foreign" ]] || fail "entries not owned by root: $(head -3 "$work/foreign")"
listed() { awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' "$work/contents"; }
flags=$(listed | grep -c '^usr/lib/kartavia/flags/' || true)
prepared=$(find -L "$build/run/flags" -maxdepth 1 -type f | grep -c . || true)
[[ $flags -gt 0 && $flags -eq $prepared ]] || fail "$flags flags packed, $prepared prepared"
[[ $(listed | grep '^usr/lib/kartavia/flags/' | grep -vc '\.png$') -eq 0 ]] || fail "flags that are not PNG files"
listed | grep -v '^usr/lib/kartavia/flags/' | sort > "$work/files"
{
    printf '%s\n' usr/bin/kartavia usr/bin/kartavia-import \
        usr/lib/kartavia/kartavia usr/lib/kartavia/kartavia-jetread usr/lib/kartavia/modules/kartavia-paper.so \
        usr/lib/kartavia/kartavia.mdb usr/lib/kartavia/template.txt \
        usr/share/applications/kartavia.desktop \
        usr/share/doc/kartavia/changelog.gz usr/share/doc/kartavia/copyright \
        usr/share/lintian/overrides/kartavia \
        usr/share/man/man1/kartavia.1.gz usr/share/man/man1/kartavia-import.1.gz \
        "usr/share/metainfo/$appstream_id.metainfo.xml"
    for size in 16 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/kartavia.png"
    done
} | sort > "$work/expected"
diff -u "$work/expected" "$work/files" > "$work/files.diff" ||
    { cat "$work/files.diff" >&2; fail "the package's files differ from the list (- wanted, + packed)"; }
grep -q '^l.* \./usr/bin/kartavia -> \.\./lib/kartavia/kartavia$' "$work/contents" ||
    fail "usr/bin/kartavia is not the relative link to the program folder"
ok "the files: $(grep -c . "$work/files") named ones and $flags flags, the bin/ link relative"

# Depends is computed from the binaries: the libraries that the viewer, the
# Jet reader and the importer link.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(awk -v RS='[,|]' '{print $1}' <<< "$depends")
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libsqlite3-0 libmdb3; do
    grep -Fxq "$library" <<< "$names" || fail "Depends lacks $library: $depends"
done
ok "Depends from the binaries: $depends"

lintian --fail-on error,warning "$deb" > "$work/lintian" 2>&1 ||
    { cat "$work/lintian" >&2; fail "lintian reports errors or warnings"; }
ok "lintian: no error and no warning"

# The unpacked package: stripped binaries, valid metainfo and desktop entry.
root="$work/root"
dpkg -x "$deb" "$root"
for binary in usr/bin/kartavia-import usr/lib/kartavia/kartavia usr/lib/kartavia/kartavia-jetread \
    usr/lib/kartavia/modules/kartavia-paper.so; do
    description=$(LC_ALL=C file -b "$root/$binary")
    [[ "$description" == ELF*", stripped" ]] || fail "$binary: $description"
done
ok "the binaries are stripped"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appstream_id.metainfo.xml" > "$work/appstream" 2>&1 ||
    { cat "$work/appstream" >&2; fail "appstreamcli rejects the metainfo"; }
! grep -Eq '^[EW]:' "$work/appstream" || { cat "$work/appstream" >&2; fail "appstreamcli warns"; }
if ! desktop-file-validate "$root/usr/share/applications/kartavia.desktop" > "$work/desktop" 2>&1 ||
    [[ -s "$work/desktop" ]]; then
    cat "$work/desktop" >&2
    fail "desktop-file-validate complains"
fi
ok "appstreamcli and desktop-file-validate accept the metainfo and the desktop entry"

# The unpacked viewer, started through its bin/ link, finds the data beside
# itself: its caption names a country of the packaged database, with no
# message box, and it leaves its folder as it was.
before=$(cd "$root" && find . -printf '%p %s %m\n' | sort)
mkdir -p "$work/home" "$shots"
shot="$shots/installed-viewer.png"
outcome=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" PACKAGE_TEST_INNER=1 \
    bash "$here/with-display.sh" bash "$0" "$root/usr/bin/kartavia" "$shot") || fail "the installed viewer: $outcome"
title=$(sed -n 's/^title: //p' <<< "$outcome")
country=$(sed -n 's/^Pellwick Kartavia - \[\(.*\)\]$/\1/p' <<< "$title")
[[ -n "$country" ]] || fail "the caption names no country: $title"
rows=$(sqlite3 "$root/usr/lib/kartavia/kartavia.mdb" \
    "select count(*) from tbl_Country where CountryNameShort = '${country//\'/\'\'}'")
[[ "$rows" == 1 ]] || fail "the caption's country '$country' is not in the packaged database"
[[ "$(sed -n 's/^windows: //p' <<< "$outcome")" == 1 ]] || fail "another window beside the main one: $outcome"
colours=$(identify -format '%k' "$shot")
((colours > 16)) || fail "the window looks blank ($colours colours): $shot"
after=$(cd "$root" && find . -printf '%p %s %m\n' | sort)
[[ "$before" == "$after" ]] || fail "the viewer changed the unpacked files: $(diff <(echo "$before") <(echo "$after") | head -5)"
ok "the unpacked viewer shows $country from the packaged data ($shot) and leaves its folder as it was"

# Installed and removed by dpkg in a root of its own, the package leaves
# nothing behind but dpkg's own records.
installed="$work/installed"
mkdir -p "$installed/var/lib/dpkg/info" "$installed/var/lib/dpkg/updates"
touch "$installed/var/lib/dpkg/status"
dpkg --root="$installed" --force-depends --force-not-root --install "$deb" > "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "dpkg did not install the package"; }
[[ -L "$installed/usr/bin/kartavia" && -x "$installed/usr/lib/kartavia/kartavia" ]] || fail "dpkg installed no viewer"
dpkg --root="$installed" --force-not-root --remove kartavia >> "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log" >&2; fail "dpkg did not remove the package"; }
left=$(cd "$installed" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg*')
[[ -z "$left" ]] || fail "left behind after removal: $(head -5 <<< "$left")"
ok "dpkg installs the package and removes it without a trace"

echo "$passed passed, 0 failed"
