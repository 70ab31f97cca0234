#!/usr/bin/env bash
# Sets up and builds the game with warnings as errors, then runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JC_WERROR=ON bash "$here/scripts/setup.sh"
cd "$here/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
