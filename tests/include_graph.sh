#!/bin/sh
# Test that the include graph script names a cycle of folders with the files that make each
# step and fails, passes the same tree once the step back is gone, and passes this repository.
set -eu
script="$1"
repo="$2"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/low" "$tree/high" "$tree/high/sub"
printf '#include "low/a.h"\n' > "$tree/high/b.cpp"
printf '#include "high/sub/c.h"\n' > "$tree/low/a.cpp"
printf '#include "high/b.h"\n' > "$tree/high/sub/c.h"

if out=$(bash "$script" "$tree"); then echo "a cycle passed:"; echo "$out"; exit 1; fi
printf '%s\n' "$out" | grep -qF 'high/ -> low/ -> high/sub/ -> high/' ||
  { echo "the cycle is not named:"; echo "$out"; exit 1; }
printf '%s\n' "$out" | grep -qF 'low/ -> high/sub/: low/a.cpp' ||
  { echo "the file of a step is not named:"; echo "$out"; exit 1; }

printf '// no include\n' > "$tree/high/sub/c.h"
out=$(bash "$script" "$tree") || { echo "a tree without a cycle failed:"; echo "$out"; exit 1; }
printf '%s\n' "$out" | grep -qF 'no cycle' || { echo "no verdict:"; echo "$out"; exit 1; }

bash "$script" "$repo" >/dev/null || { bash "$script" "$repo"; exit 1; }
echo "include graph: ok"
