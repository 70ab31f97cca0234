#!/usr/bin/env bash
# Whole-process figures of the window on a classic board at rest, music on, under Xvfb, pinned
# to two cores: time from start to the first frame shown, peak memory, CPU time of all threads
# over 20 s once the board is at rest (the first fill and its cascades over: a renderer that
# draws slowly runs the game's steps slower, so the script waits for the CPU to go quiet rather
# than a fixed time), and wakeups (context switches of all threads) per second over the same
# 20 s. Runs each configuration RUNS times, the configurations taking turns so that a busy
# moment of a shared machine falls on all of them alike, and prints the medians.
#
#   bash scripts/measure.sh [RUNS] [LABEL=BINARY [OPTIONS...]]...
#
# A configuration is a label, the binary and its extra options in one argument, for example
# "old=/path/to/old/jewels --software". Without any: the default renderer and
# `--renderer accelerated` of build/jewels. Needs Xvfb. MEASURE_SETTLE sets the wait before
# the board counts as at rest (below).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=5
if [ "$#" -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then runs="$1"; shift; fi
configs=("$@")
if [ "${#configs[@]}" -eq 0 ]; then
    configs=("default=$here/build/jewels" "accelerated=$here/build/jewels --renderer accelerated")
fi
# Seconds at least: the board slides in and the first fill lands. MEASURE_SETTLE=12 waits
# until the hint has lit up (about 8 s in), so that the whole 20 s measure the hint pulsing.
settle="${MEASURE_SETTLE:-6}"
window=20   # seconds measured at rest

command -v Xvfb >/dev/null || { echo "measure.sh needs Xvfb (apt-get install xvfb)"; exit 1; }
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

cpu_ms() {  # time on a CPU of all the process's threads so far, in ms (schedstat is in ns)
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.1f", n / 1e6 }'
}
switches() {  # context switches of all threads so far
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }'
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

run_once() {  # binary and options -> "first_ms peak_kb cpu_ms wakeups_per_s drawn renderer"
    local log
    log="$(mktemp)"
    local start
    start="$(date +%s%3N)"
    # shellcheck disable=SC2068  # the options are meant to split
    DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" taskset -c 0,1 \
        /usr/bin/time -f "peak %M" $@ --mode classic --seed 7 --store :memory: --timing \
        2>"$log" &
    local wrapper=$!
    local pid=""
    for _ in $(seq 50); do
        pid="$(pgrep -P "$wrapper" -x jewels || true)"
        [ -n "$pid" ] && break
        sleep 0.1
    done
    sleep "$settle"
    # At rest once half a second has cost under 10 ms; give up waiting after 60 s.
    local a b
    for _ in $(seq 120); do
        a="$(cpu_ms "$pid")"
        sleep 0.5
        b="$(cpu_ms "$pid")"
        awk -v a="$a" -v b="$b" 'BEGIN { exit !(b - a < 10) }' && break
    done
    local c0 s0 c1 s1
    c0="$(cpu_ms "$pid")"
    s0="$(switches "$pid")"
    sleep "$window"
    c1="$(cpu_ms "$pid")"
    s1="$(switches "$pid")"
    kill -TERM "$pid"
    wait "$wrapper" || true
    local first peak drawn renderer
    first="$(sed -n 's/.*first frame shown at \([0-9.]*\) ms.*/\1/p' "$log")"
    drawn="$(sed -n 's/.* \([0-9]*\) drawn$/\1/p' "$log")"
    peak="$(sed -n 's/^peak \([0-9]*\)$/\1/p' "$log")"
    renderer="$(sed -n "s/^jewels: drawn with SDL's \([^ ]*\) renderer.*/\1/p" "$log")"
    rm -f "$log"
    echo "$(awk -v f="$first" -v s="$start" 'BEGIN { printf "%.0f", f - s }') $peak \
$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.0f", b - a }') \
$(awk -v a="$s0" -v b="$s1" -v w="$window" 'BEGIN { printf "%.1f", (b - a) / w }') $drawn \
${renderer:--}"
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
        results[$i]+="$(run_once ${configs[$i]#*=})"$'\n'
    done
done

printf "%-14s %-10s %16s %12s %18s %14s\n" configuration renderer "first frame ms" "peak MB" \
    "CPU ms / ${window} s" "wakeups / s"
for i in "${!configs[@]}"; do
    label="${configs[$i]%%=*}"
    r="$(sed '/^$/d' <<<"${results[$i]}")"
    # MEASURE_RUNS=1 shows each run: first frame ms, peak KB, CPU ms, wakeups/s, frames drawn,
    # renderer.
    [ -n "${MEASURE_RUNS:-}" ] && sed "s/^/  $label run: /" <<<"$r" >&2
    first="$(awk '{ print $1 }' <<<"$r" | median)"
    peak="$(awk '{ print $2 / 1024 }' <<<"$r" | median)"
    cpu="$(awk '{ print $3 }' <<<"$r" | median)"
    wake="$(awk '{ print $4 }' <<<"$r" | median)"
    renderer="$(awk '{ print $6 }' <<<"$r" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')"
    printf "%-14s %-10s %16s %12.1f %18s %14s\n" "$label" "$renderer" "$first" "$peak" "$cpu" "$wake"
done
