#!/usr/bin/env bash
# Installs and builds what the game needs (scripts/setup.sh), then runs it with the given
# options. With none: the whole game in a window where there is a display (the loading screen,
# then the home menu); where there is none, the bot plays a short classic game and the board it
# leaves is printed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
if [ "$#" -eq 0 ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "play.sh: no display for a window; the bot plays 20 s of a classic game instead:"
    set -- --headless --bot --mode classic --frames 1200 --print-board
  fi
fi
exec "$here/build/jewels" "$@"
