#!/bin/sh
# Test that `jewels --check-levels` (served by jewels_tools beside it) passes a sound map and
# catches, each on its own line with its rule, a column that cannot take the star, a cell that
# can never receive a jewel, a malformed map, a map with a code that is no cell code, a first
# fill that gives up (E401) and a map the instant solver never wins, each line opening with the
# map's name quoted (a control byte in it shown as '?'); that it exits with code 1 then, writes
# a CSV line per level and seed with both players' games (the instant solver's and the paced
# player's) and rewrites only its own part of the summary file; and that a `jewels` without
# jewels_tools beside it says so and exits with code 2.
set -eu
jewels="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/assets/Maps"
# Rows top first: '#' a cell of one layer, '.' a hole, 'L' a lock, 'I' ice.
map() {
    name=$1; shift
    for row in "$@"; do
        printf '%s\n' "$row" | sed 's/#/1\t/g; s/\./0\t/g; s/L/14\t/g; s/I/15\t/g; s/\t$//'
    done > "$dir/assets/Maps/$name"
}
map 1-sound   '#######' '#######' '#######' '#######' '#######' '#######' '#######' '#######' '#######'
# Column 0 rises alone above a hole.
map 1-spire   '#......' '#......' '#......' '.......' '#######' '#######' '#######' '#######' '#######'
# A lock with holes left, right and above: no match beside it ever breaks it.
map 1-sealed  '#######' '#######' '#######' '###.###' '##.L.##' '#######' '#######' '#######' '#######'
# Ice on every other cell: no three free jewels ever line up, so no move is ever found and
# the board is rebuilt again and again (the bonus lightning of a real game never comes).
map 3-frozen  '#I#I#I#' 'I#I#I#I' '#I#I#I#' 'I#I#I#I' '#I#I#I#' 'I#I#I#I' '#I#I#I#' 'I#I#I#I' '#I#I#I#'
# Four cells: no fill of them has a move, and the first fill gives up after 1,000 tries.
map 1-tiny    '.......' '.......' '.......' '.......' '..##...' '..##...' '.......' '.......' '.......'
printf '1\t2\t3\nx\n' > "$dir/assets/Maps/1-malformed"
# A full board but for one code that is no cell code.
sed '5s/^1/7/' "$dir/assets/Maps/1-sound" > "$dir/assets/Maps/1-badcode"

check() { "$jewels" --check-levels --assets "$dir/assets" --check-seeds 2 --jobs 2 "$@" 2>/dev/null; }

out=$(check --check-maps 1-sound --csv "$dir/sound.csv") ||
    { echo "a sound map failed the check: $out"; exit 1; }
printf '%s\n' "$out" | grep -q "^'1-sound' ok instant-won=2/2 .* paced-won=2/2 " ||
    { echo "bad line: $out"; exit 1; }
[ "$(wc -l < "$dir/sound.csv")" -eq 3 ] || { echo "not a line per seed:"; cat "$dir/sound.csv"; exit 1; }
head -1 "$dir/sound.csv" | grep -q '^level,name,world,seed,instant_outcome,instant_time_left,instant_score,instant_final_score,instant_stars,paced_outcome,paced_time_left,paced_score,paced_final_score,paced_stars$' ||
    { echo "bad CSV header"; exit 1; }
grep -q '^1,1-sound,1,1,won,[0-9.]*,[0-9]*,[0-9]*,[1-3],\(won\|lost\),' "$dir/sound.csv" ||
    { echo "bad CSV line"; cat "$dir/sound.csv"; exit 1; }

printf '# Levels\n\nkept above\n' > "$dir/levels.md"
if out=$(check --check-maps 1-sound,1-spire,1-sealed,1-malformed,1-badcode,3-frozen,1-tiny --summary "$dir/levels.md"); then
    echo "broken maps passed the check: $out"; exit 1
fi
expect() {
    printf '%s\n' "$out" | grep -q "$1" || { echo "expected '$1' in:"; printf '%s\n' "$out"; exit 1; }
}
expect "^'1-sound' ok "
expect "^'1-spire' BROKEN.*| star-stuck: column 0"
expect "^'1-sealed' BROKEN.*| never-jewel: "
expect "^'1-malformed' BROKEN | map: "
expect "^'1-badcode' BROKEN | map: .*7"
expect "^'1-tiny' BROKEN.*| first-fill-bound: instant seed 1: .*(E401)"
expect "^'1-tiny' BROKEN.*| first-fill-bound: paced seed 1: .*(E401)"
expect "^'3-frozen' BROKEN instant-won=0/2 .*| never-won: the instant solver won in 0 of 2 seeds"
printf '%s\n' "$out" | grep "^'1-sound'" | grep -vq 'never-won' || { echo "1-sound reported unwon"; exit 1; }
grep -q '^kept above$' "$dir/levels.md" || { echo "the summary file lost its own text"; exit 1; }
grep -q '^| levels | games won |' "$dir/levels.md" || { echo "no summary written"; exit 1; }
# A map's name is outside text: quoted, a control byte shown as '?', in the lines and the summary.
grep -q "^- '1-spire': star-stuck: " "$dir/levels.md" || { echo "no quoted level in the summary"; exit 1; }
esc=$(printf '\033')
if out=$(check --check-maps "1-$esc[2Jgone"); then echo "a missing map passed the check"; exit 1; fi
expect "^'1-?\[2Jgone' BROKEN | map: "
if printf '%s' "$out" | grep -q "$esc"; then echo "a map's name reached the terminal raw"; exit 1; fi
check --check-maps 1-sound --summary "$dir/levels.md" >/dev/null
# One table a player.
[ "$(grep -c '^| levels | games won |' "$dir/levels.md")" -eq 2 ] ||
    { echo "the summary was added twice"; exit 1; }

mkdir "$dir/alone"
cp "$jewels" "$dir/alone/jewels"
rc=0
"$dir/alone/jewels" --check-levels --assets "$dir/assets" --check-maps 1-sound >/dev/null 2>"$dir/err" || rc=$?
[ "$rc" -eq 2 ] || { echo "without jewels_tools: exit code $rc, not 2"; cat "$dir/err"; exit 1; }
grep -q 'jewels_tools' "$dir/err" || { echo "without jewels_tools, not said:"; cat "$dir/err"; exit 1; }
echo "cli check-levels: ok"
