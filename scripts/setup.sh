#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds the game into build/.
# As root it installs missing packages with apt-get; otherwise it prints the apt-get line
# to run and stops.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_type="${JC_BUILD_TYPE:-RelWithDebInfo}"
werror="${JC_WERROR:-OFF}"

packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A mirror that cannot be reached for fresh lists still leaves the lists at hand.
    apt-get update -qq || echo "apt-get update failed; installing from the package lists at hand"
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Install them, then run this again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DJC_WERROR="$werror" >/dev/null
cmake --build "$here/build" --parallel "$(nproc)"
