#!/usr/bin/env bash
# make bench: every figure of this machine beside a baseline measured in the
# same run, on the offscreen platform.
#   bench.sh [build folder]
# BENCH_RUNS=n sets the number of start-up runs (default 9); BENCH_DATA=folder
# measures another data folder instead of the real data that make run prepares.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
runs=${BENCH_RUNS:-9}
cmake --build "$build" --target benchmarks -j "$(nproc)" > /dev/null
export QT_QPA_PLATFORM=offscreen
bin="$build/bench"

# The real data, as make run prepares it.
folder=${BENCH_DATA:-$build/run}
if [[ -z "${BENCH_DATA:-}" ]] && ! bash "$here/prepare-data.sh" "$build" "$folder" > /dev/null 2>&1; then
    echo "(the real data could not be prepared; its figures are skipped: run make run once)"
    folder=""
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now_ns() { date +%s%N; }
# row <figure> <value> <baseline> <unit> <goal>
row() {
    awk -v f="$1" -v v="$2" -v b="$3" -v u="$4" -v g="$5" \
        'BEGIN { printf "%-44s %10.2f %-2s %10.2f %-2s %7.2fx  %s\n", f, v, u, b, u, (b > 0 ? v / b : 0), g }'
}

printf "%-44s %13s %13s %8s\n" figure kartavia baseline ratio
if [[ -n "$folder" ]]; then
    # Whole processes, from start to the first page painted, alternating so
    # that both see the same machine; each prints its own peak memory.
    : > "$build/bench-startup.txt"
    for _ in $(seq "$runs"); do
        for which in viewer bare plain; do
            start=$(now_ns)
            case $which in
                viewer) out=$("$bin/bench_startup" "$folder" 2> /dev/null) ;;
                bare) out=$("$bin/bench_bare_window" 2> /dev/null) ;;
                plain) out=$("$bin/bench_plain_window" "$folder" 2> /dev/null) ;;
            esac
            end=$(now_ns)
            kb=$(awk '/^peak_kb/ { print $2 }' <<< "$out")
            echo "$which $(( (end - start) / 1000 )) $kb" >> "$build/bench-startup.txt"
        done
    done
    pick() { awk -v w="$1" -v c="$2" '$1 == w { print $c }' "$build/bench-startup.txt" | median; }
    # The median time (ms) and peak memory (MB) of one program's runs.
    ms_of() { awk -v us="$(pick "$1" 2)" 'BEGIN { print us / 1000 }'; }
    mb_of() { awk -v kb="$(pick "$1" 3)" 'BEGIN { print kb / 1024 }'; }
    row "start-up to first page, real data (median of $runs)" \
        "$(ms_of viewer)" "$(ms_of bare)" ms "goal <= 1.10x"
    row "peak memory of that run" \
        "$(mb_of viewer)" "$(mb_of bare)" MB "goal <= 1.10x"
    # The same first window made the plainest way, from Qt's widgets and
    # SQLite's calls on the same files: what showing it costs any Qt program.
    row "start-up against the same window, plain Qt" \
        "$(ms_of viewer)" "$(ms_of plain)" ms "baseline: plain Qt and SQLite"
    row "plain Qt window against the bare window" \
        "$(ms_of plain)" "$(ms_of bare)" ms "the floor of the first ratio"
    # The same start-up in German (translated interface, names in German,
    # sorted as German sorts) against English, alternating.
    : > "$build/bench-startup-language.txt"
    for _ in $(seq "$runs"); do
        for lang in de_DE en_US; do
            start=$(now_ns)
            LANG=$lang.UTF-8 LC_ALL=$lang.UTF-8 LANGUAGE= "$bin/bench_startup" "$folder" > /dev/null 2>&1
            end=$(now_ns)
            echo "$lang $(( (end - start) / 1000 ))" >> "$build/bench-startup-language.txt"
        done
    done
    lang_ms() { awk -v w="$1" '$1 == w { print $2 / 1000 }' "$build/bench-startup-language.txt" | median; }
    row "start-up in German against English (median)" "$(lang_ms de_DE)" "$(lang_ms en_US)" ms "goal <= 1.05x"
    "$bin/bench_names" "$folder" 2> /dev/null
fi

"$bin/bench_figures" $folder 2> /dev/null | tail -n +2
"$bin/bench_export" $folder 2> /dev/null
# The bounds on hostile inputs: the worst accepted and a refused one.
"$bin/bench_hostile_limits" 2> /dev/null | tail -n +2
if [[ -n "$folder" ]]; then
    "$bin/bench_map" "$folder" 2> /dev/null
    "$bin/bench_chart" "$folder" 2> /dev/null
    "$bin/bench_regions" "$folder" 2> /dev/null
    # The same on a real X display: input to the first frame, and peak memory.
    if [[ -x "$bin/bench_display" ]]; then
        bash "$here/display-bench.sh" "$build" "$folder" "${BENCH_DISPLAY_ROUNDS:-15}"
    else
        echo "(the display figures are skipped: bench_display was not built, for want of libxdamage-dev and libxtst-dev)"
    fi
fi

# The Jet reader against SQLite on the same table (the baseline), from the
# shared Jet files.
export KARTAVIA_SHARED_FIXTURES=${KARTAVIA_SHARED_FIXTURES:-$here/../../shared/fixtures}
if [[ -x "$bin/bench_jet" ]]; then
    # CSV rows: "function","tag","metric",value,iterations,total
    "$bin/bench_jet" -csv 2> /dev/null | awk -F'"' '
        NF >= 7 {
            split($7, rest, ",")
            if ($4 == "SQLite") base[$2] = rest[2]
            else if ($4 ~ /^Jet/) { jet[$2] = rest[2]; tag[$2] = $4 }
        }
        END {
            n = 0
            for (f in jet) {
                n++
                printf "%-44s %10.2f ms %10.2f ms %7.2fx  %s\n", "Jet " f " (" tag[f] ")", jet[f], base[f],
                       (base[f] > 0 ? jet[f] / base[f] : 0), "baseline: SQLite"
            }
            if (n == 0) print "(the Jet figures are skipped: the shared Jet files are absent)"
        }'
fi
