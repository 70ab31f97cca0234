#!/usr/bin/env bash
# Every check CI makes, in this order: the C++ files against the repository's clang-format
# style; the folders' include graph, which must run one way (scripts/include_graph.sh); a GCC
# build with warnings as errors and every test; the level check on every tenth level with 3
# seeds; the browser's build (build-web/, see scripts/web.sh) with its tests under node and the
# runs it must play as the native build does, then the page end to end in Chromium
# (web/tests/e2e.mjs); then a Clang build with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/) and every test again, and a short soak of the
# bot under them; then each of the readers' libFuzzer targets for 30 s (build-fuzz/, see
# scripts/fuzz.sh). Missing Debian packages are installed as setup.sh installs them;
# playwright-core comes from npm (web/tests/package-lock.json), with no browser of its own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
jobs="$(nproc)"

# Clang, its formatter and its sanitizer runtimes. On Debian 12 the runtimes are in
# libclang-rt-14-dev (libclang-rt-dev follows the default clang), which clang only recommends.
packages=(clang clang-format libclang-rt-dev chromium)
# shellcheck source=scripts/packages.sh
source "$here/scripts/packages.sh"
install_missing "${packages[@]}"
# npm may come with the machine's node (NodeSource's does); Debian's is installed only if not.
command -v npm >/dev/null || install_missing npm

echo "== style: clang-format over the C++ files ($SECONDS s)"
find . \( -name 'build*' -o -name '.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror

echo "== includes: the folders' include graph runs one way ($SECONDS s)"
bash scripts/include_graph.sh

echo "== GCC: build and tests ($SECONDS s)"
JC_WERROR=ON bash scripts/setup.sh --tests
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

echo "== the level check: every tenth level with 3 seeds ($SECONDS s)"
# jewels hands the level check and the soak to build/jewels_tools, built beside it.
check=$(build/jewels --check-levels --check-every 10 --check-seeds 3) ||
  { printf '%s\n' "$check"; exit 1; }

echo "== WebAssembly: the build, its tests under node, the runs it must play as the native one ($SECONDS s)"
JC_WERROR=ON JC_NATIVE_JEWELS="$here/build/jewels" bash scripts/web.sh --tests --build-only
(cd build-web && ctest --output-on-failure --parallel "$jobs" --timeout 300)

echo "== the page in Chromium, on a desktop window and a phone ($SECONDS s)"
(cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
JC_NATIVE_JEWELS="$here/build/jewels" node --test web/tests/e2e.mjs

echo "== Clang with AddressSanitizer and UndefinedBehaviorSanitizer: build and tests ($SECONDS s)"
# The benchmarks are timed in the plain build; under the sanitizers nothing would run them.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJC_WERROR=ON -DJC_SANITIZE=ON -DJC_BENCH=OFF >/dev/null
cmake --build build-sanitize --parallel "$jobs"
(cd build-sanitize && ctest --output-on-failure --parallel "$jobs" --timeout 300)

echo "== the soak, short: 20 levels with 2 seeds, 20 classic games, under the sanitizers ($SECONDS s)"
build/jewels --soak --soak-exe build-sanitize/jewels --soak-levels 20 --soak-seeds 2 \
  --soak-classic 20 --soak-session 300000 --soak-out build-sanitize/soak-failures

echo "== libFuzzer: 30 s of each reader's fuzz target ($SECONDS s)"
bash scripts/fuzz.sh 30
echo "== all checks passed ($SECONDS s)"
