#!/bin/sh
# Test that `jewels --bot` prints its one summary line, the same line for the same seed and
# another for another seed, on a classic and a campaign map, in every style, that through the
# keys it plays the very moves it plays through the pointer, and that it refuses to run without
# --frames or to take a style or the keys without --bot; a campaign game's line says when six
# cells were left and when the star came, a classic one says neither.
set -eu
jewels="$1"
bot() { "$jewels" --headless --bot --frames 2400 "$@" 2>/dev/null; }
pattern='^frames=2400 score=[0-9]+ moves=[0-9]+ cleared=[0-9]+ bombs=[0-9]+ colourbombs=[0-9]+ lightnings=[0-9]+ clocks=[0-9]+ six-left-at=([0-9]+[.][0-9]|-) star-at=([0-9]+[.][0-9]|-) outcome=(playing|won|lost) time=[0-9]+[.][0-9] level=[0-9]+$'

a=$(bot --mode classic --seed 5)
b=$(bot --mode classic --seed 5)
c=$(bot --mode classic --seed 6)
[ "$a" = "$b" ] || { echo "same seed, different games: $a / $b"; exit 1; }
[ "$a" != "$c" ] || { echo "different seeds, same game: $a"; exit 1; }
printf '%s\n' "$a" | grep -Eq "$pattern" || { echo "bad line: $a"; exit 1; }
case "$a" in *"moves=0 "*) echo "no moves: $a"; exit 1 ;; esac
case "$a" in *" six-left-at=- star-at=- "*) ;; *) echo "classic milestones: $a"; exit 1 ;; esac

m=$(bot --map 1-mixed --seed 5 --level 7)
printf '%s\n' "$m" | grep -Eq "$pattern" || { echo "bad campaign line: $m"; exit 1; }
case "$m" in *" level=7") ;; *) echo "not level 7: $m"; exit 1 ;; esac

k=$(bot --map 1-mixed --seed 5 --bot-style monkey)
l=$(bot --map 1-mixed --seed 5 --bot-style monkey)
[ "$k" = "$l" ] || { echo "same seed, different monkey games: $k / $l"; exit 1; }
[ "$k" != "$m" ] || { echo "the monkey played as the finder: $k"; exit 1; }
printf '%s\n' "$k" | grep -Eq "$pattern" || { echo "bad monkey line: $k"; exit 1; }
v=$(bot --map 1-mixed --seed 5 --bot-style solver)
[ "$v" = "$(bot --map 1-mixed --seed 5 --bot-style solver)" ] ||
    { echo "same seed, different solver games: $v"; exit 1; }
[ "$v" != "$m" ] || { echo "the solver played as the finder: $v"; exit 1; }
printf '%s\n' "$v" | grep -Eq "$pattern" || { echo "bad solver line: $v"; exit 1; }
[ "$(bot --map 1-mixed --seed 5 --bot-style finder)" = "$(bot --map 1-mixed --seed 5)" ] ||
    { echo "finder is not the default style"; exit 1; }

# Through the keys a move takes longer to type, so only the moves and what they made are alike:
# the points are not, since a cascade's combo counts on while the next move is typed.
moves() { sed 's/^frames=[0-9]* //; s/score=[0-9]* //; s/ time=[0-9.]*//; s/ six-left-at=[^ ]*//; s/ star-at=[^ ]*//'; }
p=$("$jewels" --headless --bot --bot-style solver --map 1-001 --seed 3 --frames 12000 | moves)
q=$("$jewels" --headless --bot --bot-style solver --bot-keys --map 1-001 --seed 3 --frames 12000 |
    moves)
[ "$p" = "$q" ] || { echo "the keys played other moves: $p / $q"; exit 1; }
case "$q" in *"outcome=won"*) ;; *) echo "the keys' solver did not win: $q"; exit 1 ;; esac
# A won level passed both milestones: six cells left, then the star.
w=$("$jewels" --headless --bot --bot-style solver --map 1-001 --seed 3 --frames 12000)
printf '%s\n' "$w" | grep -Eq ' six-left-at=[0-9]+[.][0-9] star-at=[0-9]+[.][0-9] outcome=won' ||
    { echo "a won level without its milestones: $w"; exit 1; }

if "$jewels" --headless --bot --mode classic 2>/dev/null; then
    echo "--bot ran without --frames"; exit 1
fi
if "$jewels" --headless --bot-style monkey --mode classic --frames 5 2>/dev/null; then
    echo "--bot-style ran without --bot"; exit 1
fi
if "$jewels" --headless --bot-keys --mode classic --frames 5 2>/dev/null; then
    echo "--bot-keys ran without --bot"; exit 1
fi
echo "cli bot: ok"
