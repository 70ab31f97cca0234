#!/bin/sh
# Test that without a display `jewels` says E600 and exits with code 1 instead of running on
# an invisible video driver, and that whatever the machine lacks (a display, a runtime
# folder, a sound card) the terminal shows only the game's own lines: no complaint of
# Wayland's or ALSA's. With --window the build has one: a run on a video driver the user
# names (offscreen here) opens the sound too, and says at most its one E500 line about it.
set -u
jewels="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT

only_game_lines() {
    if grep -v '^jewels' "$err"; then echo "$1: chatter beside the game's lines"; exit 1; fi
}

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    "$jewels" --frames 30 --store :memory: 2>"$err"
rc=$?
[ "$rc" -eq 1 ] || { echo "no display: exit code $rc, not 1"; cat "$err"; exit 1; }
grep -q '\[E600\]' "$err" || { echo "no display: no E600 line"; cat "$err"; exit 1; }
only_game_lines "no display"

if [ "${2:-}" = --window ]; then
    env -u XDG_RUNTIME_DIR -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen \
        "$jewels" --frames 30 --store :memory: 2>"$err"
    rc=$?
    [ "$rc" -eq 0 ] || { echo "offscreen: exit code $rc"; cat "$err"; exit 1; }
    only_game_lines "offscreen with sound"
    [ "$(grep -c '\[E500\]' "$err")" -le 1 ] || { echo "more than one E500 line"; exit 1; }
fi
echo "terminal: ok"
