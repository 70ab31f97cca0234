#!/usr/bin/env bash
# Sets up and builds the game, then runs it with the given options.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
if [ "$#" -eq 0 ]; then
  set -- --headless --frames 600
fi
exec "$here/build/jewels" "$@"
