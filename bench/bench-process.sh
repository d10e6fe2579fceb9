#!/usr/bin/env bash
# What a user waits for, measured on whole processes: the installed orbek,
# started with a fresh home folder, beside a bare wxWidgets frame with one
# styled text control that loads the same bytes raw, and beside SciTE when it
# is installed. For each file (none; real C and C++ headers of 1, 10 and
# 39 MB, the largest also with one ISO-8859-1 byte; one line of 10 MB; five
# million short lines) it measures the time until the window is mapped with
# the file's name in its title, until the process is idle, the peak memory,
# an edit at the end of the file and a save (beside cp of the same file).
# The programs take turns, run after run; medians and ratios are printed.
#
# Usage, on an X display (make bench starts one):
#   bench/bench-process.sh [BUILD]     RUNS=n sets the number of runs (7)
#   ORBEK=path runs another orbek binary in place of the installed one.
set -euo pipefail

build=${1:-build}
runs=${RUNS:-7}
tmp=$(mktemp -d)
pids=()
cleanup()
{
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

command -v xdotool >/dev/null || { echo "bench-process: xdotool is missing (make bench-deps)" >&2; exit 1; }
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
orbek=${ORBEK:-$tmp/prefix/bin/orbek}
bare="$build/bench/bench-bareframe"
scite=$(command -v SciTE || true)
programs=(orbek bare)
[ -n "$scite" ] && programs+=(scite)

# ---------------------------------------------------------------------------
# The files
files="$tmp/files"
mkdir -p "$files"
sources()
{
    # Headers of the system, in a stable order, up to the size.
    (find /usr/include -name '*.h' -type f | LC_ALL=C sort | xargs cat 2>/dev/null || true) |
        head -c "$1" >"$2" || true
}
sources 1000000 "$files/sources-1.h"
sources 10000000 "$files/sources-10.h"
sources 39000000 "$files/sources-39.h"
cp "$files/sources-39.h" "$files/latin1-39.h"
printf '\351' | dd of="$files/latin1-39.h" bs=1 seek=19500000 conv=notrunc status=none
(head -c 10000000 /dev/zero | tr '\0' 'x' && echo) >"$files/longline.txt"
(yes 'ab' | head -n 5000000 >"$files/shortlines.txt") || true
scenarios=(empty sources-1.h sources-10.h sources-39.h latin1-39.h longline.txt shortlines.txt)
for f in "$files"/*; do cp "$f" "$f.orig"; done

now() { date +%s%N; }
ms_since() { echo $((($(now) - $1) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone; }

# Waits until the process has used no processor time for three polls in a
# row, and prints the time of the first of them since start.
wait_idle()
{
    local pid=$1 start=$2 last quiet=0 since=0 ticks
    last=$(cpu_ticks "$pid")
    while [ $quiet -lt 3 ]; do
        sleep 0.05
        ticks=$(cpu_ticks "$pid")
        [ "$ticks" = gone ] && break
        if [ "$ticks" = "$last" ]; then
            [ $quiet -eq 0 ] && since=$(ms_since "$start")
            quiet=$((quiet + 1))
        else
            quiet=0
        fi
        last=$ticks
    done
    echo "$since"
}

# One start of a program on a scenario: appends "name value" lines to the
# results file.
measure()
{
    local prog=$1 scenario=$2 file="" title="" home pid start wid
    if [ "$scenario" != empty ]; then
        file="$files/$scenario"
        cp "$file.orig" "$file"
        title=$scenario
    fi
    home=$(mktemp -d "$tmp/home.XXXXXX")
    start=$(now)
    case $prog in
        orbek) HOME=$home XDG_CONFIG_HOME=$home/.config "$orbek" $file >/dev/null 2>&1 & ;;
        bare) HOME=$home XDG_CONFIG_HOME=$home/.config "$bare" $file >/dev/null 2>&1 & ;;
        scite) HOME=$home XDG_CONFIG_HOME=$home/.config SciTE_HOME=$home "$scite" $file \
                   >/dev/null 2>&1 & ;;
    esac
    pid=$!
    pids+=("$pid")
    until wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null); do
        kill -0 "$pid" 2>/dev/null || { echo "$prog $scenario: the program ended" >&2; return; }
        [ $(ms_since "$start") -gt 60000 ] && { echo "$prog $scenario: no window" >&2; break; }
        sleep 0.005
    done
    echo "$prog $scenario visible $(ms_since "$start")" >>"$tmp/results"
    echo "$prog $scenario idle $(wait_idle "$pid" "$start")" >>"$tmp/results"

    if [ -n "$file" ] && [ -n "$wid" ]; then
        wid=$(echo "$wid" | tail -1)
        xdotool windowfocus --sync "$wid" 2>/dev/null || true
        local size edit
        size=$(stat -c %s "$file")
        edit=$(now)
        xdotool key --clearmodifiers ctrl+End x
        echo "$prog $scenario edit $(wait_idle "$pid" "$edit")" >>"$tmp/results"
        if [ "$prog" != bare ]; then
            local save waited=0
            save=$(now)
            xdotool key --clearmodifiers ctrl+s
            until [ "$(stat -c %s "$file")" != "$size" ] || [ $waited -gt 20000 ]; do
                sleep 0.002
                waited=$(ms_since "$save")
            done
            echo "$prog $scenario save $(ms_since "$save")" >>"$tmp/results"
        fi
    fi
    echo "$prog $scenario peak $(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")" \
        >>"$tmp/results"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}

for ((run = 1; run <= runs; run++)); do
    for scenario in "${scenarios[@]}"; do
        for prog in "${programs[@]}"; do
            measure "$prog" "$scenario"
        done
        if [ "$scenario" != empty ]; then
            start=$(now)
            cp "$files/$scenario.orig" "$files/copy"
            echo "cp $scenario save $(ms_since "$start")" >>"$tmp/results"
        fi
    done
done

# ---------------------------------------------------------------------------
# Medians and ratios
median()
{
    awk -v p="$1" -v s="$2" -v m="$3" '$1 == p && $2 == s && $3 == m { print $4 }' "$tmp/results" |
        sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.2f", a / b; else printf "-" }'; }

echo "Process benchmark: medians of $runs runs (times in ms, memory in MB)"
[ -z "$scite" ] && echo "(SciTE is not installed: make bench-deps installs it)"
for scenario in "${scenarios[@]}"; do
    echo "== $scenario"
    for what in visible idle peak edit save; do
        o=$(median orbek "$scenario" "$what")
        [ -z "$o" ] && continue
        b=$(median bare "$scenario" "$what")
        [ "$what" = save ] && b=$(median cp "$scenario" save)
        base=bare
        [ "$what" = save ] && base=cp
        line=$(printf "  %-8s orbek %7s | %-5s %7s" "$what" "$o" "$base" "${b:--}")
        s=""
        if [ -n "$scite" ]; then
            s=$(median scite "$scenario" "$what")
            line+=$(printf " | scite %7s" "${s:--}")
        fi
        line+=" | orbek/$base $(ratio "$o" "$b")"
        [ -n "$scite" ] && line+=" orbek/scite $(ratio "$o" "$s")"
        echo "$line"
    done
done
