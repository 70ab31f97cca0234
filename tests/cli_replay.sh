#!/bin/sh
# Test that a game recorded with --record (a finder bot's and a monkey's) replays with --replay
# to the same board and state, headless and, with --window, in an offscreen window; that the
# recording is a plain script with its seed, size and start; and that a malformed script names
# its line, starts no game and exits with code 2; and that a replay stops where its game ended
# unless --frames asks for more; and that a script may start on the loading screen.
set -u
jewels="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; shift; for f in "$@"; do echo "--- $f"; cat "$f"; done; exit 1; }

for style in finder monkey; do
    "$jewels" --headless --bot --bot-style "$style" --map 1-mixed --seed 11 --frames 900 \
        --record "$dir/$style.txt" --print-board --print-state >"$dir/bot.out" 2>"$dir/err" ||
        fail "$style: the recorded run failed" "$dir/err"
    tail -n +2 "$dir/bot.out" >"$dir/recorded"
    grep -q '^seed 11$' "$dir/$style.txt" || fail "$style: no seed line" "$dir/$style.txt"
    grep -q '^size 720 1280$' "$dir/$style.txt" || fail "$style: no size line" "$dir/$style.txt"
    grep -q '^args --map 1-mixed --frames 900$' "$dir/$style.txt" ||
        fail "$style: no args line" "$dir/$style.txt"
    grep -Eq '^[0-9]+ down [0-9.]+ [0-9.]+$' "$dir/$style.txt" ||
        fail "$style: no presses recorded" "$dir/$style.txt"

    "$jewels" --headless --replay "$dir/$style.txt" --print-board --print-state --check-rules \
        >"$dir/replayed" 2>"$dir/err" || fail "$style: the replay failed" "$dir/err"
    cmp -s "$dir/recorded" "$dir/replayed" ||
        fail "$style: the replay is another game" "$dir/recorded" "$dir/replayed"

    if [ "${2:-}" = --window ]; then
        SDL_VIDEODRIVER=offscreen "$jewels" --screenshot "$dir/shot.png" \
            --replay "$dir/$style.txt" --print-board --print-state >"$dir/window" 2>"$dir/err" ||
            fail "$style: the window's replay failed" "$dir/err"
        cmp -s "$dir/recorded" "$dir/window" ||
            fail "$style: the window's replay is another game" "$dir/recorded" "$dir/window"
    fi
done

# A replay ends in the frame its game ended in, unless the command line gives --frames: then
# it runs them all (the replay of the replay records how many it ran).
"$jewels" --headless --bot --map 1-001 --seed 2 --frames 20000 --record "$dir/end.txt" \
    >"$dir/bot.out" 2>"$dir/err" || fail "the game to its end failed" "$dir/err"
grep -Eq 'outcome=(won|lost)' "$dir/bot.out" || fail "the game did not end" "$dir/bot.out"
ended="$(sed -n 's/^frames=\([0-9]*\) .*/\1/p' "$dir/bot.out")"
"$jewels" --headless --replay "$dir/end.txt" --record "$dir/again.txt" 2>"$dir/err" ||
    fail "the replay to the end failed" "$dir/err"
grep -q -- "--frames $ended\$" "$dir/again.txt" ||
    fail "the replay did not stop at the end, frame $ended" "$dir/again.txt"
"$jewels" --headless --replay "$dir/end.txt" --frames $((ended + 90)) --record "$dir/past.txt" \
    2>"$dir/err" || fail "the replay past the end failed" "$dir/err"
grep -q -- "--frames $((ended + 90))\$" "$dir/past.txt" ||
    fail "--frames did not run past the end" "$dir/past.txt"

printf '# a hand-written game\nseed 3\nargs --mode classic --frames 60\n10 down 100 200\n' \
    >"$dir/bad.txt"
printf '11 up 100 200\n9 back\n' >>"$dir/bad.txt"
"$jewels" --headless --replay "$dir/bad.txt" --print-state >"$dir/out" 2>"$dir/err"
rc=$?
[ "$rc" -eq 2 ] || fail "malformed script: exit code $rc, not 2" "$dir/err"
grep -q "bad.txt:6: " "$dir/err" || fail "malformed script: its line is not named" "$dir/err"
[ ! -s "$dir/out" ] || fail "malformed script: the game started" "$dir/out"
# A script whose args line starts no game starts where a plain start does, on the loading
# screen, and goes through the menus as its taps say: here "Arcade" once the home menu shows.
printf 'seed 4\nargs --frames 400\n307 down 360 610\n308 up 360 610\n' >"$dir/menus.txt"
"$jewels" --headless --replay "$dir/menus.txt" --print-state >"$dir/out" 2>"$dir/err" ||
    fail "the replay from the loading screen failed" "$dir/err"
grep -q '^scene="3. World"$' "$dir/out" || fail "the tap on Arcade missed" "$dir/out"
echo "cli replay: ok"
