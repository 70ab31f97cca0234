#!/usr/bin/env bash
# Whole-process figures of the window on a classic board at rest, music on, under Xvfb, pinned
# to two cores: time from start to the first frame shown, peak memory, CPU time of all threads
# over 20 s once the board is at rest (the first fill and its cascades over: a renderer that
# draws slowly runs the game's steps slower, so the script waits for the CPU to go quiet rather
# than a fixed time), and wakeups (context switches of all threads) per second over the same 20 s. Runs each renderer RUNS times and prints the medians.
#
#   bash scripts/measure.sh [RUNS]        (needs xvfb; the game built in build/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
game="$here/build/jewels"
settle=6    # seconds at least: the board slides in and the first fill lands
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

run_once() {  # renderer flag ("" or --software) -> "first_ms peak_kb cpu_ms wakeups_per_s drawn"
    local flag="$1" log
    log="$(mktemp)"
    local start
    start="$(date +%s%3N)"
    DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" taskset -c 0,1 \
        /usr/bin/time -f "peak %M" "$game" --mode classic --seed 7 --store :memory: --timing $flag \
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
    local first peak drawn
    first="$(sed -n 's/.*first frame shown at \([0-9.]*\) ms.*/\1/p' "$log")"
    drawn="$(sed -n 's/.* \([0-9]*\) drawn$/\1/p' "$log")"
    peak="$(sed -n 's/^peak \([0-9]*\)$/\1/p' "$log")"
    rm -f "$log"
    echo "$(awk -v f="$first" -v s="$start" 'BEGIN { printf "%.0f", f - s }') $peak \
$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.0f", b - a }') \
$(awk -v a="$s0" -v b="$s1" -v w="$window" 'BEGIN { printf "%.1f", (b - a) / w }') $drawn"
}

printf "%-10s %16s %12s %18s %14s\n" renderer "first frame ms" "peak MB" "CPU ms / ${window} s" "wakeups / s"
for renderer in software default; do
    flag=""
    [ "$renderer" = software ] && flag="--software"
    "$game" --help >/dev/null  # warm the binary and its libraries
    results="$(for _ in $(seq "$runs"); do run_once "$flag"; done)"
    # MEASURE_RUNS=1 shows each run: first frame ms, peak KB, CPU ms, wakeups/s, frames drawn.
    [ -n "${MEASURE_RUNS:-}" ] && sed "s/^/  $renderer run: /" <<<"$results" >&2
    first="$(awk '{ print $1 }' <<<"$results" | median)"
    peak="$(awk '{ print $2 / 1024 }' <<<"$results" | median)"
    cpu="$(awk '{ print $3 }' <<<"$results" | median)"
    wake="$(awk '{ print $4 }' <<<"$results" | median)"
    printf "%-10s %16s %12.1f %18s %14s\n" "$renderer" "$first" "$peak" "$cpu" "$wake"
done
