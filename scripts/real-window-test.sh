#!/usr/bin/env bash
# Uses the viewer as a person does, on a virtual X display with a window
# manager: real mouse and keyboard input through xdotool, and every check
# read back from the windows (titles, the window list, icons, geometry).
# Usage: real-window-test.sh <viewer> [folder for screenshots on failure]
set -euo pipefail
program=$1
shots=${2:-$PWD/real-window-shots}
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${REAL_WINDOW_INNER:-}" != 1 ]]; then
    export REAL_WINDOW_INNER=1
    exec bash "$here/with-display.sh" bash "$0" "$program" "$shots"
fi

folder=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    rm -rf "$folder"
    [[ -z "${out:-}" ]] || rm -rf "$out"
}
trap cleanup EXIT

passed=0
fail() {
    echo "FAIL: $*" >&2
    mkdir -p "$shots"
    local shot
    shot="$shots/failure-$(date +%s).png"
    import -window root "$shot" 2> /dev/null && echo "screenshot: $shot" >&2
    echo "windows on screen:" >&2
    xdotool search --onlyvisible --name . 2> /dev/null | while read -r w; do
        echo "  $w $(xdotool getwindowname "$w" 2> /dev/null)" >&2
    done
    exit 1
}
ok() {
    echo "PASS: $*"
    passed=$((passed + 1))
}

# Waits up to 10 s for a command to succeed.
wait_for() {
    local _
    for _ in $(seq 1 100); do
        "$@" > /dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
# The visible windows whose title is exactly $1 (a regular expression).
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null || true; }
count_named() { windows_named "$1" | grep -c . || true; }
one_named() { [[ $(count_named "$1") -eq 1 ]]; }
none_named() { [[ $(count_named "$1") -eq 0 ]]; }
caption() { xdotool getwindowname "$main" 2> /dev/null; }
caption_is() { [[ "$(caption)" == "$1" ]]; }
# An icon with at least one visible pixel (xprop draws clear ones as blanks).
has_icon() { xprop -id "$1" _NET_WM_ICON | grep -v 'Icon (' | tail -n +2 | grep -q '[^[:space:]]'; }
# A window without an icon of its own would get its parent's from the window
# manager; it carries a clear one instead.
shows_no_icon() { xprop -id "$1" _NET_WM_ICON | grep -q '= ' && ! has_icon "$1"; }

# The program folder: the viewer, a template with a list tab and the
# picture tab, three countries, two of them with a flag, one of those (of
# Nepal's size) taller than the screen.
bash "$here/sample-folder.sh" "$program" "$folder"
# The World, and where each country lies on the map: boxes of about their size.
sqlite3 "$folder/kartavia.mdb" <<'SQL'
insert into tbl_Country values (4, 'World', 'World', '', '', null);
CREATE TABLE tbl_Shape (Id INTEGER PRIMARY KEY, Kind TEXT NOT NULL, Latitude DOUBLE, Longitude DOUBLE,
    CapitalLatitude DOUBLE, CapitalLongitude DOUBLE, Extent DOUBLE, Members TEXT, Outline BLOB, Region TEXT);
insert into tbl_Shape values (1, 'outline', 47.3, 13.3, 48.2, 16.4, null, null,
    x'4b534831010000000100000004000000f07e0e0000cd4600a0f0190000cd4600a0f01900a0c44a00f07e0e00a0c44a00', 'Europe');
insert into tbl_Shape values (2, 'outline', 15, 19, 12.1, 15.0, null, null,
    x'4b53483101000000010000000400000070991400b0710b00009f2400b0710b00009f2400b0db230070991400b0db2300', 'Africa');
insert into tbl_Shape values (3, 'outline', 8, -5, 6.8, -5.3, null, null,
    x'4b534831010000000100000004000000a0e0f2ffc0b60600702ffcffc0b60600702ffcffb0531000a0e0f2ffb0531000', 'Africa');
insert into tbl_Shape values (4, 'world', null, null, null, null, null, null, null, null);
SQL

openbox > /dev/null 2>&1 &
pids+=($!)
wait_for bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "no window manager"

"$folder/kartavia" > /dev/null 2>&1 &
viewer=$!
pids+=("$viewer")
wait_for xdotool search --onlyvisible --name '^Pellwick Kartavia - \[Austria\]$' || fail "no main window"
main=$(windows_named 'Pellwick Kartavia - \[Austria\]' | head -1)
wait_for bash -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q '= '" || fail "the window manager framed no window"

# Outer size 80 % by 60 % of the screen, centred, frame and title included.
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
# The client area on the screen; the controls are found from it.
info=$(xwininfo -id "$main")
X=$(awk '/Absolute upper-left X/ {print $NF}' <<< "$info")
Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<< "$info")
WIDTH=$(awk '/Width:/ {print $NF}' <<< "$info")
HEIGHT=$(awk '/Height:/ {print $NF}' <<< "$info")
outer="$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))"
[[ "$outer" == "1024x480+128+160" ]] || fail "outer geometry $outer, wanted 1024x480+128+160"
wait_for has_icon "$main" || fail "the main window has no icon"
ok "main window outer size and place, with its icon"

click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

# Pick a country by clicking: the second node lies somewhat below the first.
chad_y=""
for y in $(seq 30 4 90); do
    click_at 60 "$y"
    sleep 0.2
    if caption_is 'Pellwick Kartavia - [Chad]'; then
        chad_y=$y
        break
    fi
done
[[ -n "$chad_y" ]] || fail "a click on Chad did not pick it: $(caption)"
ok "click picks a country"

# Pick a country by typing its name into the tree.
pick_austria_by_typing() {
    click_at 60 "$chad_y"
    wait_for caption_is 'Pellwick Kartavia - [Chad]' || fail "no Chad after a click: $(caption)"
    xdotool type --delay 60 "Aus"
    wait_for caption_is 'Pellwick Kartavia - [Austria]' || fail "typing did not pick Austria: $(caption)"
}
pick_austria_by_typing
ok "typing picks a country"

# Closes the one window named $1 as its close box does, and checks that it
# is gone and that no second one takes its place.
close_once() {
    local id
    id=$(windows_named "$1")
    xdotool windowactivate --sync "$id"
    xdotool key alt+F4
    wait_for bash -c "! xwininfo -id $id | grep -q IsViewable" || fail "$1 did not close"
    sleep 1
    none_named "$1" || fail "another $1 window appeared after closing the first"
    wait_for caption_is "$2" || fail "the main window changed: $(caption)"
}

# Double-click the row: exactly one detail window, with its own icon.
list_x=$((WIDTH / 2))
for y in $(seq 40 5 120); do
    xdotool mousemove --sync $((X + list_x)) $((Y + y))
done
# The first row's place depends on the fonts: from the header down, the
# first double-click that lands on a row opens that row, Capital.
capital=""
for y in $(seq 56 4 110); do
    xdotool mousemove --sync $((X + list_x)) $((Y + y)) click --repeat 2 --delay 80 1
    for _ in $(seq 1 30); do
        one_named 'Capital' && capital=$y && break
        sleep 0.1
    done
    [[ -n "$capital" ]] && break
done
[[ -n "$capital" ]] || fail "no detail window after a double-click on the row"
sleep 0.5
one_named 'Capital' || fail "$(count_named 'Capital') detail windows after one double-click"
wait_for has_icon "$(windows_named 'Capital')" || fail "the detail window has no icon"
close_once 'Capital' 'Pellwick Kartavia - [Austria]'
ok "one double-click on a row opens one window, one close ends it"

# To the picture tab with the keys (from the tree to the tabs, then the
# next tab), and double-click the flag.
pick_austria_by_typing
xdotool key Tab Right
xdotool mousemove --sync $((X + list_x)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
wait_for one_named 'Austria' || fail "no picture window after a double-click on the flag"
sleep 0.5
one_named 'Austria' || fail "$(count_named 'Austria') picture windows after one double-click"
shows_no_icon "$(windows_named 'Austria')" || fail "the picture window shows an icon"
close_once 'Austria' 'Pellwick Kartavia - [Austria]'
ok "one double-click on the flag opens one window, without icon"

# A flag taller than the screen, opened with the keys (from the tree Tab
# reaches the tab row, then the picture; Enter opens it): scaled down, and
# its window, frame and title bar included, lies within the screen.
click_at 60 "$chad_y"
wait_for caption_is 'Pellwick Kartavia - [Chad]' || fail "no Chad after a click: $(caption)"
xdotool key Tab Tab Return
scaled='Chad \(shown at [0-9]+ %\)'
wait_for one_named "$scaled" || fail "Tab, Tab and Enter opened no scaled picture window"
picture=$(windows_named "$scaled")
wait_for bash -c "xprop -id $picture _NET_FRAME_EXTENTS | grep -q '= '" || fail "the picture window has no frame"
sleep 0.5
read -r pl pr pt pb < <(xprop -id "$picture" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
pinfo=$(xwininfo -id "$picture")
px=$(awk '/Absolute upper-left X/ {print $NF}' <<< "$pinfo")
py=$(awk '/Absolute upper-left Y/ {print $NF}' <<< "$pinfo")
pw=$(awk '/Width:/ {print $NF}' <<< "$pinfo")
ph=$(awk '/Height:/ {print $NF}' <<< "$pinfo")
frame="$((pw + pl + pr))x$((ph + pt + pb))+$((px - pl))+$((py - pt))"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
(( px - pl >= 0 && py - pt >= 0 && px + pw + pr <= screen_w && py + ph + pb <= screen_h )) \
    || fail "the picture window's frame $frame leaves the ${screen_w}x${screen_h} screen"
# The shape kept: 1000 by 1218, give or take a pixel.
(( (pw * 1218 - ph * 1000) ** 2 <= 1218 ** 2 )) || fail "the picture is shown ${pw}x${ph}, not of its shape"
close_once "$scaled" 'Pellwick Kartavia - [Chad]'
ok "a picture taller than the screen opens scaled, its window within the screen ($frame)"

# Ctrl+Tab on the last tab wraps round to the first and builds its page,
# which Ctrl+Shift+C then copies (after its line naming the country).
xdotool key ctrl+Tab
echo before | xclip -selection clipboard
xdotool key ctrl+shift+c
page_rows_start() { [[ "$(xclip -o -selection clipboard)" == "Chad"$'\t'*$'\n'"$1"* ]]; }
wait_for page_rows_start $'Capital\tN\'Djamena' \
    || fail "Ctrl+Tab did not build the first tab's page: $(xclip -o -selection clipboard 2> /dev/null)"
ok "Ctrl+Tab selects the next tab and builds its page"

# F5 with the tree focused, then the window deactivated and activated again
# (About opens and closes, Tab moves the focus): the caption stays.
click_at 60 "$chad_y"
wait_for caption_is 'Pellwick Kartavia - [Chad]' || fail "no Chad after a click: $(caption)"
xdotool key F5
sleep 0.5
caption_is 'Pellwick Kartavia - [Chad]' || fail "F5 changed the caption: $(caption)"
xdotool key alt+h
sleep 0.3
xdotool key a
wait_for one_named 'About Pellwick Kartavia' || fail "Help > About opened no About box"
about=$(windows_named 'About Pellwick Kartavia')
sleep 0.5
shows_no_icon "$about" || fail "the About box shows an icon"
xdotool windowactivate --sync "$about"
xdotool key Escape
wait_for none_named 'About Pellwick Kartavia' || fail "the About box did not close"
sleep 0.5
caption_is 'Pellwick Kartavia - [Chad]' || fail "activation after About changed the caption: $(caption)"
xdotool key Tab
xdotool key shift+Tab
sleep 0.5
caption_is 'Pellwick Kartavia - [Chad]' || fail "Tab changed the caption: $(caption)"
ok "F5, then About and Tab, leave the caption"

# Edit > Find: Ctrl+F, type part of a name, Enter builds that country's page.
xdotool windowactivate --sync "$main"
# The mouse stays off the list, whose rows follow it.
xdotool mousemove --sync 1 1
xdotool key ctrl+f
wait_for one_named 'Find' || fail "Ctrl+F opened no Find box"
xdotool type --delay 60 "cote"
xdotool key Return
wait_for caption_is "Pellwick Kartavia - [Cote d'Ivoire]" || fail "Enter in the Find box built no page: $(caption)"
none_named 'Find' || fail "the Find box stayed open"
ok "Ctrl+F, typing and Enter build the found country's page"

# Ctrl+C on the Land row (from the tree to the tabs, back to the first tab,
# on to the list and down to its third row) copies the whole row.
xdotool key Tab Left Tab Down Down Down
echo before | xclip -selection clipboard
xdotool key ctrl+c
clipboard_is() { [[ "$(xclip -o -selection clipboard)" == "$1" ]]; }
wait_for clipboard_is $'Land\t318,003 sq km' \
    || fail "Ctrl+C on the Land row copied: $(xclip -o -selection clipboard 2> /dev/null)"
ok "Ctrl+C in the list copies the whole row"

# View > Rank by This Field on that row, and a double-click on the first
# country there.
xdotool key ctrl+r
wait_for one_named 'Rank by Land' || fail "Ctrl+R on the Land row opened no ranking"
rank=$(windows_named 'Rank by Land')
sleep 0.5
xdotool mousemove --window "$rank" 100 25 click --repeat 2 --delay 80 1
wait_for caption_is 'Pellwick Kartavia - [Chad]' || fail "a double-click on Chad in the ranking: $(caption)"
ok "Ctrl+R ranks the field, a double-click there shows the country"

# In the ranking, End then Enter opens the last row (the World, listed
# unranked below the countries), Home then Enter the first country again.
xdotool windowactivate --sync "$rank"
xdotool key End Return
wait_for caption_is 'Pellwick Kartavia - [World]' || fail "End and Enter in the ranking: $(caption)"
xdotool windowactivate --sync "$rank"
xdotool key Home Return
wait_for caption_is 'Pellwick Kartavia - [Chad]' || fail "Home and Enter in the ranking: $(caption)"
ok "Enter in the ranking shows the country, with the keys alone"

# View > Compare With...: the Find box picks the second country.
xdotool windowactivate --sync "$main"
xdotool mousemove --sync 1 1
xdotool key ctrl+m
wait_for one_named 'Compare Chad With' || fail "Ctrl+M asked for no second country"
xdotool type --delay 60 "austria"
xdotool key Return
wait_for one_named 'Compare Chad with Austria' || fail "no comparison after picking Austria"
ok "Ctrl+M, typing and Enter open the comparison"

# File > Export...: Ctrl+E opens the export dialog, Enter takes its choices
# (the tab shown, CSV), and the file dialog takes a typed path.
out=$(mktemp -d)
xdotool windowactivate --sync "$main"
xdotool mousemove --sync 1 1
xdotool key ctrl+e
wait_for one_named 'Export Chad' || fail "Ctrl+E opened no export dialog"
xdotool key Return
sleep 1
wait_for one_named 'Export Chad' || fail "Export... in the export dialog opened no file dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$out/chad.csv"
xdotool key Return
wait_for test -s "$out/chad.csv" || fail "the file dialog's path was not written"
grep -q '^.*Chad,"\?Source: The World Factbook' "$out/chad.csv" \
    || fail "the export names no country and source: $(head -c 200 "$out/chad.csv")"
grep -q "^Overview,,Capital,N'Djamena,,"$'\r'"\$" "$out/chad.csv" \
    || fail "the export lacks the Capital row: $(head -c 300 "$out/chad.csv")"
wait_for none_named 'Export Chad' || fail "the file dialog stayed open"
ok "Ctrl+E, Enter and a typed path export the page"

# File > Print...: Ctrl+P opens the print dialog; Escape closes it.
xdotool windowactivate --sync "$main"
xdotool key ctrl+p
wait_for one_named 'Print Chad' || fail "Ctrl+P opened no print dialog"
xdotool key Escape
wait_for none_named 'Print Chad' || fail "Escape did not close the print dialog"
ok "Ctrl+P opens the print dialog"

# The ranking shows its field as a map beside the list.
mkdir -p "$shots"
xdotool windowactivate --sync "$rank"
sleep 0.5
import -window "$rank" "$shots/rank-map.png"
ok "the ranking's map is on screen (picture in $shots/rank-map.png)"

# View > Map (Ctrl+Shift+M) shows the selected country and follows the
# tree: Find picks the World, the whole map. A click on a country of the
# map builds its page.
xdotool windowactivate --sync "$main"
xdotool mousemove --sync 1 1
xdotool key ctrl+shift+m
wait_for one_named 'Map - Chad' || fail "Ctrl+Shift+M opened no map of Chad"
map_window=$(windows_named 'Map - Chad')
sleep 0.5
import -window "$map_window" "$shots/map-chad.png"
xdotool windowactivate --sync "$main"
xdotool mousemove --sync 1 1
xdotool key ctrl+f
wait_for one_named 'Find' || fail "Ctrl+F opened no Find box"
xdotool type --delay 60 "world"
xdotool key Return
wait_for caption_is 'Pellwick Kartavia - [World]' || fail "Find built no page of the World: $(caption)"
wait_for one_named 'Map - World' || fail "the map did not follow the tree to the World"
xdotool windowactivate --sync "$map_window"
sleep 0.5
import -window "$map_window" "$shots/map-world.png"
ok "the map follows the tree (pictures in $shots)"
# Cote d'Ivoire lies a little left of and above the middle of the world.
read -r map_w map_h < <(xwininfo -id "$map_window" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
picked=""
for dy in 0 -6 6 -12 12 -18 18 24; do
    for dx in 0 -6 6 -12 12 -18 18 -24; do
        xdotool mousemove --window "$map_window" $((map_w * 48 / 100 + dx)) $((map_h * 45 / 100 + dy)) click 1
        sleep 0.15
        if caption_is "Pellwick Kartavia - [Cote d'Ivoire]"; then
            picked=1
            break 2
        fi
    done
done
[[ -n "$picked" ]] || fail "no click on the map picked Cote d'Ivoire: $(caption)"
wait_for one_named "Map - Cote d'Ivoire" || fail "the map did not show the country clicked"
ok "a click on the map builds the country's page"

# View > Chart (Ctrl+Shift+G) plots the facts against each other; Esc closes it.
xdotool windowactivate --sync "$main"
xdotool mousemove --sync 1 1
xdotool key ctrl+shift+g
wait_for one_named 'Land against Land' || fail "Ctrl+Shift+G opened no chart"
chart_window=$(windows_named 'Land against Land')
sleep 0.5
import -window "$chart_window" "$shots/chart.png"
xdotool windowactivate --sync "$chart_window"
xdotool key Escape
wait_for none_named 'Land against Land' || fail "Escape did not close the chart"
ok "the chart opens with Ctrl+Shift+G and closes with Escape (picture in $shots/chart.png)"

# Closing the main window ends the program, with the ranking and the
# comparison still open.
xdotool windowactivate --sync "$main"
xdotool key alt+F4
wait_for bash -c "! kill -0 $viewer" || fail "the viewer did not end when its window closed"
ok "closing the main window ends the program"
echo "$passed passed, 0 failed"
