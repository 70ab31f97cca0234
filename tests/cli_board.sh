#!/bin/sh
# Test that `jewels --print-board` prints nine rows of seven positions after the asked frames,
# the same board for the same seed and the holes and lock gaps of a campaign map, and that a
# map that does not exist prints no board: the run ends with exit code 2 and the E201 line.
set -eu
jewels="$1"
board() { "$jewels" --headless --store :memory: --frames 400 --print-board "$@" 2>/dev/null; }

a=$(board --mode classic --seed 5)
b=$(board --mode classic --seed 5)
c=$(board --mode classic --seed 6)
[ "$a" = "$b" ] || { echo "same seed, different boards"; exit 1; }
[ "$a" != "$c" ] || { echo "different seeds, same board"; exit 1; }
[ "$(printf '%s\n' "$a" | grep -cE '^[0-6]{7}$')" = 9 ] || { echo "bad classic board:"; echo "$a"; exit 1; }

holes=$(board --map 1-holes --seed 5)
[ "$(printf '%s\n' "$holes" | head -n 1 | cut -c1)" = "#" ] || { echo "no hole:"; echo "$holes"; exit 1; }
locks=$(board --mode campaign --map 2-locks --seed 5)
[ "$(printf '%s\n' "$locks" | tail -n 1 | cut -c1)" = "." ] || { echo "lock gap missing:"; echo "$locks"; exit 1; }

rc=0
none=$("$jewels" --headless --store :memory: --frames 400 --print-board --map 1-no-such-map \
    2>&1) || rc=$?
[ "$rc" -eq 2 ] || { echo "missing map: exit code $rc, not 2"; echo "$none"; exit 1; }
[ "$none" = "$(printf '%s\n' "$none" | grep '^jewels \[E201\] .*1-no-such-map')" ] ||
    { echo "missing map: not its one E201 line:"; echo "$none"; exit 1; }
echo "cli board: ok"
