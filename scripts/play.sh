#!/usr/bin/env bash
# Sets up and builds the game, then runs it with the given options.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
if [ "$#" -eq 0 ]; then
  # A classic board in a window where there is a display; a short headless run where not.
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- --mode classic
  else
    set -- --headless --frames 600
  fi
fi
exec "$here/build/jewels" "$@"
