#!/usr/bin/env bash
# Whole-process figures of the window under Xvfb, pinned to two cores, with the music on
# (SDL's dummy audio driver, which mixes and paces like a sound card). Runs each configuration
# RUNS times, the configurations taking turns so that a busy moment of a shared machine falls
# on all of them alike, and prints the medians.
#
#   bash scripts/measure.sh [--whole-run] [RUNS] [LABEL=BINARY [OPTIONS...]]...
#
# At rest (the default): a classic board (`--mode classic --seed 7`): time and CPU from the
# start to the first frame shown, peak memory, and the CPU time of all threads and their
# context switches (wakeups) over 20 s once the board is at rest (the first fill and its
# cascades over: a renderer that draws slowly runs the game's steps slower, so the script waits
# for the CPU to go quiet rather than a fixed time). MEASURE_SETTLE sets the wait before the
# board counts as at rest (below).
#
# --whole-run: the input script bench/whole-run.script played in the window (the loading
# screen, home, the world and level screens, level 1 played to its win panel and back, the
# home menu again and a classic board left alone with its hint pulsing, 5006 frames): CPU to
# the first frame, peak memory, the CPU of the first 10 s and of the whole run, the slowest
# scene change from the frame that served it to its picture shown, and the pictures a frame
# waited for.
#
# A configuration is a label, the binary and its extra options in one argument, for example
# "old=/path/to/old/jewels --software". Without any: the default renderer of build/jewels, and
# at rest also `--renderer accelerated`. Needs Xvfb, or MEASURE_DISPLAY=:N for a display of
# your own. MEASURE_RUNS=1 shows each run; MEASURE_THREADS=1 shows, at rest, each thread's
# CPU and wakeups of each run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
whole=no
if [ "${1:-}" = --whole-run ]; then whole=yes; shift; fi
runs=5
if [ "$#" -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then runs="$1"; shift; fi
configs=("$@")
if [ "${#configs[@]}" -eq 0 ]; then
    configs=("default=$here/build/jewels")
    [ "$whole" = no ] && configs+=("accelerated=$here/build/jewels --renderer accelerated")
fi
# Seconds at least: the board slides in and the first fill lands. MEASURE_SETTLE=12 waits
# until the hint has lit up (about 8 s in), so that the whole 20 s measure the hint pulsing.
settle="${MEASURE_SETTLE:-6}"
window=20   # seconds measured at rest
script="$here/bench/whole-run.script"

# MEASURE_DISPLAY names a display to use (an Xvfb of your own); else one is started here.
display="${MEASURE_DISPLAY:-}"
if [ -z "$display" ]; then
    command -v Xvfb >/dev/null || { echo "measure.sh needs Xvfb (apt-get install xvfb)"; exit 1; }
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true' EXIT
    sleep 1
fi

cpu_ms() {  # time on a CPU of all the process's threads so far, in ms (schedstat is in ns)
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.1f", n / 1e6 }'
}
switches() {  # context switches of all threads so far
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}
threads() {  # "id name cpu_ms switches" a thread
    for t in /proc/"$1"/task/*; do
        printf '%s %s %s %s\n' "${t##*/}" "$(cat "$t/comm")" \
            "$(awk '{ printf "%.1f", $1 / 1e6 }' "$t/schedstat")" \
            "$(awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' "$t/status")"
    done 2>/dev/null | sort
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

start_game() {  # log, options...: sets $pid (of jewels) and $wrapper (of time, its parent)
    local log="$1"
    shift
    # shellcheck disable=SC2068  # the options are meant to split
    DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" taskset -c 0,1 \
        /usr/bin/time -f "peak %M cpu %U %S" $@ --store :memory: --timing >/dev/null 2>"$log" &
    wrapper=$!
    pid=""
    for _ in $(seq 200); do
        pid="$(pgrep -P "$wrapper" -x jewels || true)"
        [ -n "$pid" ] && break
        sleep 0.01
    done
}

# A build whose --timing does not say the CPU by the first frame prints "-", keeping the columns.
first_cpu() {
    local v
    v="$(sed -n 's/.*after \([0-9.]*\) ms of CPU.*/\1/p' "$1")"
    echo "${v:--}"
}
peak_kb() { sed -n 's/^peak \([0-9]*\) .*/\1/p' "$1"; }
renderer() { sed -n "s/^jewels: drawn with SDL's \([^ ]*\) renderer.*/\1/p" "$1"; }

# At rest: "first_ms first_cpu_ms peak_kb cpu_ms wakeups_per_s drawn renderer"
rest_once() {
    local log
    log="$(mktemp)"
    local start
    start="$(date +%s%3N)"
    start_game "$log" "$@" --mode classic --seed 7
    sleep "$settle"
    # At rest once half a second has cost under 10 ms; give up waiting after 60 s.
    local a b
    for _ in $(seq 120); do
        a="$(cpu_ms "$pid")"
        sleep 0.5
        b="$(cpu_ms "$pid")"
        awk -v a="$a" -v b="$b" 'BEGIN { exit !(b - a < 10) }' && break
    done
    local c0 s0 c1 s1 t0 t1
    t0="$(threads "$pid")"
    c0="$(cpu_ms "$pid")"
    s0="$(switches "$pid")"
    sleep "$window"
    c1="$(cpu_ms "$pid")"
    s1="$(switches "$pid")"
    t1="$(threads "$pid")"
    kill -TERM "$pid"
    wait "$wrapper" || true
    if [ -n "${MEASURE_THREADS:-}" ]; then
        join <(sort <<<"$t0") <(sort <<<"$t1") | awk -v w="$window" \
            '{ printf "    thread %-12s CPU %6.1f ms  wakeups/s %5.1f\n", $2, $6 - $3, ($7 - $4) / w }' >&2
    fi
    local first drawn
    first="$(sed -n 's/.*first frame shown at \([0-9.]*\) ms.*/\1/p' "$log")"
    drawn="$(sed -n 's/.* \([0-9]*\) drawn$/\1/p' "$log")"
    echo "$(awk -v f="$first" -v s="$start" 'BEGIN { printf "%.0f", f - s }') $(first_cpu "$log") \
$(peak_kb "$log") $(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.0f", b - a }') \
$(awk -v a="$s0" -v b="$s1" -v w="$window" 'BEGIN { printf "%.1f", (b - a) / w }') $drawn \
$(renderer "$log" | sed 's/^$/-/')"
    rm -f "$log"
}

# The whole run: "first_cpu_ms peak_kb cpu10_ms cpu_all_ms slowest_change_ms waited renderer"
whole_once() {
    local log
    log="$(mktemp)"
    # Its frames all, past the win panel, where the replay would end with the game.
    start_game "$log" "$@" --replay "$script" \
        --frames "$(sed -n 's/^args.*--frames \([0-9]*\).*/\1/p' "$script")"
    local started
    started="$(awk '{ print $22 }' /proc/"$pid"/stat)"  # in clock ticks since boot
    local hz
    hz="$(getconf CLK_TCK)"
    # The first 10 s of the process's life.
    while awk -v s="$started" -v hz="$hz" -v up="$(cut -d' ' -f1 /proc/uptime)" \
        'BEGIN { exit !(up - s / hz < 10) }'; do
        sleep 0.02
    done
    local cpu10
    cpu10="$(cpu_ms "$pid")"
    wait "$wrapper" || true
    local all slowest waited
    all="$(sed -n 's/^peak [0-9]* cpu \([0-9.]*\) \([0-9.]*\)$/\1 \2/p' "$log" |
        awk '{ printf "%.0f", ($1 + $2) * 1000 }')"
    slowest="$(sed -n 's/^jewels: scene changes.*: //p' "$log" | tr ';' '\n' |
        sed -n 's/.* \([0-9.]*\) ms$/\1/p' | sort -n | tail -1)"
    waited="$(sed -n 's/.* made in time, \([0-9]*\) waited for.*/\1/p' "$log")"
    echo "$(first_cpu "$log") $(peak_kb "$log") $(awk -v c="$cpu10" 'BEGIN { printf "%.0f", c }') \
$all ${slowest:-0} ${waited:-0} $(renderer "$log" | sed 's/^$/-/')"
    rm -f "$log"
}

results=()
for i in "${!configs[@]}"; do
    binary="${configs[$i]#*=}"
    binary="${binary%% *}"
    "$binary" --help >/dev/null  # warm the binary and its libraries
    results[$i]=""
done
for _ in $(seq "$runs"); do
    for i in "${!configs[@]}"; do
        if [ "$whole" = yes ]; then
            results[$i]+="$(whole_once ${configs[$i]#*=})"$'\n'
        else
            results[$i]+="$(rest_once ${configs[$i]#*=})"$'\n'
        fi
    done
done

med() { awk -v k="$1" '{ print $k }' | median; }
if [ "$whole" = yes ]; then
    printf "%-14s %-10s %14s %9s %14s %14s %16s %7s\n" configuration renderer "first CPU ms" \
        "peak MB" "CPU 10 s ms" "CPU run ms" "slowest change" waited
else
    printf "%-14s %-10s %10s %12s %9s %16s %12s\n" configuration renderer "first ms" \
        "first CPU ms" "peak MB" "CPU ms / ${window} s" "wakeups / s"
fi
for i in "${!configs[@]}"; do
    label="${configs[$i]%%=*}"
    r="$(sed '/^$/d' <<<"${results[$i]}")"
    [ -n "${MEASURE_RUNS:-}" ] && sed "s/^/  $label run: /" <<<"$r" >&2
    renderer="$(awk '{ print $NF }' <<<"$r" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')"
    if [ "$whole" = yes ]; then
        printf "%-14s %-10s %14s %9.1f %14s %14s %13s ms %7s\n" "$label" "$renderer" \
            "$(med 1 <<<"$r")" "$(awk '{ print $2 / 1024 }' <<<"$r" | median)" \
            "$(med 3 <<<"$r")" "$(med 4 <<<"$r")" "$(med 5 <<<"$r")" "$(med 6 <<<"$r")"
    else
        printf "%-14s %-10s %10s %12s %9.1f %16s %12s\n" "$label" "$renderer" "$(med 1 <<<"$r")" \
            "$(med 2 <<<"$r")" "$(awk '{ print $3 / 1024 }' <<<"$r" | median)" \
            "$(med 4 <<<"$r")" "$(med 5 <<<"$r")"
    fi
done
