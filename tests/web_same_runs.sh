#!/bin/sh
# Test that the game's WebAssembly build, run under node, plays the same games as the native
# build: for each run of the table below the two print the same bot line, board and state, to
# the byte. Then that an input script recorded by either replays to the same board in both.
#
#   sh tests/web_same_runs.sh NATIVE_JEWELS WASM_JEWELS
set -u
native="$1"
wasm="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failed=0

# style, start, seed, frames: the finder, the solver and the random player; classic and
# campaign maps of each world (a plain one, shapes, ice, locks); the finder and the solver on
# the keys too.
runs='finder --mode_classic 1 3000
finder --mode_classic 7 3000
finder --map_1-001 2 4000
finder --map_2-014 3 4000
finder --map_3-ice 5 4000
solver --map_1-001 1 8000
solver --map_2-050 4 8000
solver --map_3-088 6 8000
solver --mode_classic 2 3000
monkey --mode_classic 3 3000
monkey --map_1-mixed 4 3000
monkey --map_2-069 8 3000
monkey --map_3-055 9 3000
finder --mode_classic_--bot-keys 4 3000
solver --map_1-001_--bot-keys 5 8000'

same() {  # what, then the arguments both builds run with
    what="$1"
    shift
    "$native" "$@" >"$dir/native" 2>"$dir/native.err"
    n=$?
    "$wasm" "$@" >"$dir/wasm" 2>"$dir/wasm.err"
    w=$?
    if [ "$n" -ne 0 ] || [ "$w" -ne 0 ] || ! cmp -s "$dir/native" "$dir/wasm"; then
        echo "DIFFERENT: $what (exit codes $n and $w): $*"
        diff "$dir/native" "$dir/wasm" | head -20
        cat "$dir/native.err" "$dir/wasm.err" | head -10
        failed=1
    else
        echo "same: $what: $(head -n 1 "$dir/native")"
    fi
}

echo "$runs" | while read -r style start seed frames; do
    same "$style $start seed $seed" --headless --bot --bot-style "$style" $(echo "$start" | tr _ ' ') \
        --seed "$seed" --frames "$frames" --print-board --print-state
    [ "$failed" -eq 0 ] || exit 1
done || failed=1

# Scripts recorded by each build, of a random player's game (taps, drags, the back key) and of
# the finder's on the keys, replayed by both.
"$native" --headless --bot --bot-style monkey --map 1-mixed --seed 12 --frames 2400 \
    --record "$dir/native.script" >/dev/null 2>&1 || { echo "the native recording failed"; exit 1; }
"$wasm" --headless --bot --bot-style finder --bot-keys --mode classic --seed 13 --frames 2400 \
    --record "$dir/wasm.script" >/dev/null 2>&1 || { echo "the wasm recording failed"; exit 1; }
for script in native wasm; do
    same "replay of the $script build's recording" --headless --replay "$dir/$script.script" \
        --print-board --print-state --check-rules
done
exit "$failed"
