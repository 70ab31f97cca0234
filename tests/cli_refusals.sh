#!/bin/sh
# Test that command lines that would destroy a file or cannot be played end before anything
# runs, with exit code 2 and one line that says why: an output (--record, --screenshot, --csv,
# --summary) naming the save file, --replay's script or another output, however the path is
# spelt (a link, another spelling, the default save file); a map named on the command line or
# by a replay's args line that is missing, no map or over 64 KB, before any window opens; and
# a folder given to --replay. Every echoed input has its control bytes shown as '?'.
set -u
jewels="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; shift; for f in "$@"; do echo "--- $f"; cat "$f"; done; exit 1; }

# refused WHAT PATTERN ARGS...: exit code 2, the one line matching PATTERN, and no control byte.
refused() {
    what="$1"
    pattern="$2"
    shift 2
    "$@" >"$dir/out" 2>"$dir/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "$what: exit code $rc, not 2" "$dir/err"
    [ "$(wc -l <"$dir/err")" -eq 1 ] || fail "$what: not one line" "$dir/err"
    grep -q -- "$pattern" "$dir/err" || fail "$what: no '$pattern'" "$dir/err"
    if LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$dir/err"; then
        fail "$what: a control byte reached the terminal" "$dir/err"
    fi
    [ ! -s "$dir/out" ] || fail "$what: the game ran" "$dir/out"
}

# A save to keep: the outputs must never write over it.
"$jewels" --headless --mode classic --frames 5 --store "$dir/save.db" 2>/dev/null ||
    fail "the save could not be made"
cp "$dir/save.db" "$dir/save.before"
ln -s "$dir/save.db" "$dir/link.db"
play="--headless --mode classic --frames 5"

refused "record onto the store" "--record and --store name the same file" \
    "$jewels" $play --store "$dir/save.db" --record "$dir/save.db"
refused "record onto the store by a link" "--record and --store" \
    "$jewels" $play --store "$dir/save.db" --record "$dir/link.db"
refused "record onto the store spelt another way" "--record and --store" \
    "$jewels" $play --store "$dir/save.db" --record "$dir/./x/../save.db"
refused "screenshot onto the record" "--record and --screenshot" \
    "$jewels" --mode classic --frames 5 --record "$dir/out.txt" --screenshot "$dir/./out.txt"
refused "csv onto the summary" "--csv and --summary" \
    "$jewels" --check-levels --csv "$dir/figures" --summary "$dir/figures"
mkdir -p "$dir/data/jewel-cascade"
cp "$dir/save.before" "$dir/data/jewel-cascade/save.db"
refused "record onto the default save file" "--record and the save file" \
    env XDG_DATA_HOME="$dir/data" "$jewels" $play --record "$dir/data/jewel-cascade/save.db"
cmp -s "$dir/save.db" "$dir/save.before" || fail "the save was written to"
cmp -s "$dir/data/jewel-cascade/save.db" "$dir/save.before" || fail "the default save was written to"

printf '# a game\nargs --mode classic --frames 5\n' >"$dir/game.txt"
refused "record onto the replay" "--record and --replay" \
    "$jewels" --headless --replay "$dir/game.txt" --record "$dir/./game.txt"
refused "a folder to replay" "is a folder" "$jewels" --headless --replay "$dir"

# Maps: refused before the save is touched, in a window before it opens (there is no display
# here, which would be exit code 1 and E600).
mkdir -p "$dir/assets/Maps"
cp -r "$(dirname "$0")/../assets/WorldData" "$dir/assets/"
printf 'not a map\n' >"$dir/assets/Maps/1-bad"
head -c 70000 /dev/zero | tr '\0' '1' >"$dir/assets/Maps/1-huge"
assets="--assets $dir/assets"
refused "a missing map" "\[E201\] .*1-none" "$jewels" $assets --headless --map 1-none --frames 5
refused "no map" "\[E400\] .*1-bad" "$jewels" $assets --headless --map 1-bad --frames 5
refused "a map over 64 KB" "\[E400\] .*70000 bytes" \
    "$jewels" $assets --headless --map 1-huge --frames 5
refused "a bad map, in a window" "\[E201\]" \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none "$jewels" $assets --map 1-none \
    --store "$dir/new.db"
[ ! -e "$dir/new.db" ] || fail "a save was made for a game that never started"
printf 'args --map 1-none --frames 5\n' >"$dir/none.txt"
refused "a replay of a missing map" "\[E201\]" \
    "$jewels" $assets --headless --replay "$dir/none.txt"
refused "control bytes in a map's name" "\[E200\] asset 'Maps/1-?\[31mred'" \
    "$jewels" $assets --headless --map "$(printf '1-\033[31mred')" --frames 5

# Scripts: a size no window has, control bytes in a word.
printf 'size 42949673 1\nargs --mode classic --frames 5\n' >"$dir/size.txt"
refused "a script's size past any window" "size.txt:1: 'size' takes" \
    "$jewels" --headless --replay "$dir/size.txt"
printf 'args --mode classic --frames 5\n5 \033]0;title\007 1 2\n' >"$dir/bytes.txt"
refused "control bytes in a script" "bytes.txt:2: '?]0;title?'" \
    "$jewels" --headless --replay "$dir/bytes.txt"
echo "cli refusals: ok"
