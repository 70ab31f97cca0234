#!/bin/sh
# Test that `jewels --soak` (served by jewels_tools beside it) passes a short soak of real games,
# whose session goes on from level to level, and leaves no scripts behind; and that with games
# that fail (a stand-in binary that reports a broken board rule for seed 2, and a sanitizer's
# report for the classic games of seed 1) it exits with code 1, names each failing game, keeps
# the input script of those that wrote one and the command line of all, and removes the scripts
# of the games that passed.
set -eu
jewels="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$jewels" --soak --soak-levels 2 --soak-seeds 1 --soak-classic 2 --soak-frames 2000 \
      --soak-session 20000 --soak-out "$dir/clean" --jobs 2 2>/dev/null) ||
    { echo "a short soak failed: $out"; exit 1; }
printf '%s\n' "$out" | grep -q '^soak: 6 games, 0 failed$' || { echo "bad soak line: $out"; exit 1; }
printf '%s\n' "$out" | grep -Eq '^session: 20000 frames, ([2-9]|[1-9][0-9]+) levels won, 0 lost; ' ||
    { echo "no session line: $out"; exit 1; }
[ ! -e "$dir/clean" ] || { echo "a clean soak left files:"; ls "$dir/clean"; exit 1; }

# The stand-in writes its --record file as a game does, and fails as the seed says.
cat > "$dir/game" <<'GAME'
#!/bin/sh
record=; seed=; classic=
while [ $# -gt 0 ]; do
    case "$1" in
        --record) record=$2; shift ;;
        --seed) seed=$2; shift ;;
        --mode) classic=1; shift ;;
    esac
    shift
done
if [ -n "$classic" ] && [ "$seed" = 1 ]; then
    echo "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x1" >&2; exit 1
fi
printf 'seed %s\nargs --frames 5\n3 down 10 10\n' "$seed" > "$record"
if [ "$seed" = 2 ]; then
    echo "jewels: board rule broken at frame 3: a rule: a detail" >&2; exit 1
fi
echo "frames=5 outcome=won"
GAME
chmod +x "$dir/game"
if out=$("$jewels" --soak --soak-levels 1 --soak-seeds 2 --soak-classic 2 --soak-session 0 \
         --soak-exe "$dir/game" --soak-out "$dir/failed" 2>/dev/null); then
    echo "failing games passed the soak: $out"; exit 1
fi
printf '%s\n' "$out" | grep -q '^soak: 6 games, 4 failed$' || { echo "bad soak line: $out"; exit 1; }
printf '%s\n' "$out" | grep -q '^FAILED 1-001-solver-2: jewels: board rule broken at frame 3' ||
    { echo "the broken rule is not named: $out"; exit 1; }
printf '%s\n' "$out" | grep -q "replay: jewels --replay $dir/failed/1-001-solver-2.script" ||
    { echo "no replay command: $out"; exit 1; }
printf '%s\n' "$out" | grep -q '^FAILED classic-solver-1: ==1==ERROR: AddressSanitizer' ||
    { echo "the sanitizer report is not named: $out"; exit 1; }
grep -q '^3 down 10 10$' "$dir/failed/1-001-solver-2.script" || { echo "script not kept"; exit 1; }
grep -q -- '--seed 1 ' "$dir/failed/classic-solver-1.txt" || { echo "command not kept"; exit 1; }
[ ! -e "$dir/failed/1-001-solver-1.script" ] || { echo "a passing game's script was kept"; exit 1; }
echo "cli soak: ok"
