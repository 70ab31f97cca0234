#!/usr/bin/env bash
# Fuzzes the game's readers with libFuzzer: the level map, the level document, the stored
# level table with the mends the world screen makes of it, the input script and the
# command-line options.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is each target's run (default 600); TARGETs are level_map, level_document,
# level_table, input_script and options (default: all five). It builds build-fuzz/ with Clang
# (JC_FUZZ=ON: coverage for the fuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs as many targets at once as there are cores (JC_JOBS to change). Inputs that reach new
# code are kept in build-fuzz/corpus/TARGET/; the seeds in tests/fuzz/corpus/TARGET/ are read,
# never written. An input that crashes a target, takes over 10 s or breaks one of the rules
# the target checks is written to build-fuzz/findings/TARGET/ and fails the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

seconds="${1:-600}"
[ "$#" -gt 0 ] && shift
targets=("$@")
[ "${#targets[@]}" -eq 0 ] && targets=(level_map level_document level_table input_script options)
jobs="${JC_JOBS:-$(nproc)}"
case "$seconds" in
  '' | *[!0-9]*) echo "fuzz.sh: SECONDS is a whole number, not '$seconds'"; exit 2 ;;
esac
for t in "${targets[@]}"; do
  [ -d "tests/fuzz/corpus/$t" ] || { echo "fuzz.sh: no target '$t'"; exit 2; }
done

# libFuzzer's runtime is in Clang's runtime package, which clang itself only recommends.
if ! command -v clang++ >/dev/null ||
  ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep -q /; then
  echo "fuzz.sh needs Clang and its runtimes: sudo apt-get install -y clang libclang-rt-dev"
  exit 1
fi

# Only what the targets link: no window, no tests, no benchmarks.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJC_FUZZ=ON -DJC_WERROR=ON -DJC_WINDOW=OFF -DJC_TESTS=OFF -DJC_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target "${targets[@]/#/jewels_fuzz_}"

run_one() {
  local t="$1"
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  "build-fuzz/jewels_fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="tests/fuzz/$t.dict" \
    -artifact_prefix="build-fuzz/findings/$t/" \
    "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"build-fuzz/logs/$t.log" 2>&1
}

mkdir -p build-fuzz/logs
echo "== fuzzing ${targets[*]}, $seconds s each, $jobs at a time"
declare -A pids
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$t" &
  pids[$t]=$!
  running=$((running + 1))
done

failed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$t.log" |
      grep -o '[0-9]*$' || echo '?')"
    echo "$t: $runs inputs, every rule held"
  else
    failed=1
    echo "$t: FOUND A FAULT (build-fuzz/logs/$t.log):"
    grep -E 'broken rule|ERROR: |SUMMARY|Test unit written|timeout' "build-fuzz/logs/$t.log" |
      head -n 12 | sed 's/^/    /'
  fi
done
if [ "$failed" -ne 0 ]; then
  cat <<'TEXT'
A finding is an input file in build-fuzz/findings/TARGET/. build-fuzz/jewels_fuzz_TARGET FILE
runs it once. Copy it into tests/fuzz/corpus/TARGET/ under a name that says what it does and
fix the reader: the test suite replays that folder from then on.
TEXT
  exit 1
fi
