#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds into build/.
#
#   bash scripts/setup.sh           the game only: its compiler, build tools and libraries, and
#                                   the `jewels` binary
#   bash scripts/setup.sh --tests   everything: GoogleTest and Google Benchmark too, and every
#                                   test and benchmark
#
# As root it installs missing packages with apt-get; otherwise it prints the apt-get line to
# run and stops. JC_BUILD_TYPE (default RelWithDebInfo), JC_WERROR (default OFF) and JC_JOBS
# (default: every core) shape the build.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_type="${JC_BUILD_TYPE:-RelWithDebInfo}"
werror="${JC_WERROR:-OFF}"
jobs="${JC_JOBS:-$(nproc)}"

tests=no
for arg in "$@"; do
  case "$arg" in
    --tests) tests=yes ;;
    -h | --help) sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "setup.sh: unknown option '$arg' (--tests, --help)"; exit 2 ;;
  esac
done

game_packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libpugixml-dev
               libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev)
# The level tools draw the docs' pictures with Cairo; the game never links it.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev)

# shellcheck source=scripts/packages.sh
source "$here/scripts/packages.sh"
wanted=("${game_packages[@]}")
[ "$tests" = yes ] && wanted+=("${test_packages[@]}")
install_missing "${wanted[@]}"

options=(-DCMAKE_BUILD_TYPE="$build_type" -DJC_WERROR="$werror")
if [ "$tests" = yes ]; then
  options+=(-DJC_TESTS=ON -DJC_BENCH=ON)
else
  # The game alone needs neither; where their packages are at hand the build folder keeps
  # what it had, so a later test run finds its tests configured.
  for p in "${test_packages[@]}"; do
    installed "$p" || { options+=(-DJC_TESTS=OFF -DJC_BENCH=OFF); break; }
  done
fi
cmake -S "$here" -B "$here/build" -G Ninja "${options[@]}" >/dev/null
if [ "$tests" = yes ]; then
  cmake --build "$here/build" --parallel "$jobs"
else
  cmake --build "$here/build" --parallel "$jobs" --target jewels
fi
