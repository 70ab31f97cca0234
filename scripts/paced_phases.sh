#!/usr/bin/env bash
# Where a person's time goes on a stretch of campaign levels: the paced player plays each level
# with each seed (one process a game, as many at once as there are cores), and the script
# prints what the level check's tables do not: how a game's 200 s split between clearing the
# cells down to the last six, those last six and the star's way down, in which of the three the
# lost games ran out, and how many of the levels would lose two games of ten or more, reckoned
# from each level's share of lost games.
#
#   bash scripts/paced_phases.sh WORLD FROM TO SEED_FROM SEED_TO [ASSETS]
#
# e.g. `bash scripts/paced_phases.sh 1 67 99 101 180`: world 1's last third on 80 seeds that the
# level check does not play. ASSETS is a folder with Maps/ (default: the source tree's assets,
# or a campaign written by `jewels_levels write DIR`). JEWELS_TOOLS names the binary
# (default build/jewels_tools).
set -euo pipefail
[ $# -ge 5 ] || { sed -n '9,10p' "$0" >&2; exit 2; }
world=$1 from=$2 to=$3 seed0=$4 seed1=$5
here=$(cd "$(dirname "$0")/.." && pwd)
assets=${6:-$here/assets}
tools=${JEWELS_TOOLS:-$here/build/jewels_tools}
[ -x "$tools" ] || { echo "no $tools: build it first" >&2; exit 2; }

for level in $(seq "$from" "$to"); do
    for seed in $(seq "$seed0" "$seed1"); do
        echo "$(printf '%d-%03d' "$world" "$level") $((level + 99 * (world - 1))) $seed"
    done
done | xargs -P "$(nproc)" -n 3 sh -c '
    line=$("$0" --headless --bot --bot-style solver --bot-pace person --assets "$1" \
           --map "$2" --level "$3" --seed "$4" --frames 30000 2>/dev/null)
    echo "map=$2 $line"' "$tools" "$assets" |
awk '
function field(name,   i, kv) {
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == name) return kv[2] }
    return ""
}
function median(a, n,   i, j, t) {
    for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{
    map = field("map"); won = field("outcome") == "won"; left = won ? field("time") : 0
    six = field("six-left-at"); star = field("star-at")
    ++games; times[games] = left; ++played[map]; if (!won) { ++lost[map]; ++losses }
    if (won && six != "-" && star != "-") {
        ++w; clearing[w] = 200 - six; lastSix[w] = six - star; starWay[w] = star - left
    }
    if (!won) { if (six == "-") ++beforeSix; else if (star == "-") ++inSix; else ++withStar }
}
END {
    if (!games) { print "no games played" > "/dev/stderr"; exit 1 }
    short = 0
    for (m in played) {
        p = lost[m] / played[m]
        short += 1 - (1 - p) ^ 10 - 10 * p * (1 - p) ^ 9
        ++levels
    }
    printf "%d games on %d levels: median time left %.1f s (a lost game 0), %.1f%% lost\n", games, levels, median(times, games), 100 * losses / games
    printf "levels expected to lose two games of ten or more: %.1f\n", short
    if (w) printf "won games, medians: down to six cells left %.1f s, the last six %.1f s, the star %.1f s (on the clock: a clock jewel taken shortens its phase)\n", median(clearing, w), median(lastSix, w), median(starWay, w)
    if (losses) printf "lost games ran out: before six cells were left %d, in the last six %d, with the star on the board %d\n", beforeSix, inSix, withStar
}'
