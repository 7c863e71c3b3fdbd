#!/usr/bin/env bash
# Records the calm demo: a level-0 game played on the real vorplen with key presses
# (xdotool) in a virtual display of its own, with a first start's settings and Hall of
# Gromble. The player starts a game, flies about, fires at what comes and quits.
# (The calm demo of data/demos was recorded when one Esc quit a game at once, and says
# so with `set escapeQuits true`; a recording made now quits as the player does.)
#   record_calm.sh VORPLEN RECORDING
set -uo pipefail

vorplen=$1
recording=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" \
    bash "$0" "$vorplen" "$recording" --inner
fi

home=$(mktemp -d)
pid=
finish() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$home"
}
trap finish EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

"$vorplen" --windowed --record "$recording" &
pid=$!
window=
for _ in $(seq 300); do
  window=$(xwininfo -root -tree 2>/dev/null | grep -F ' "Vorplen": ' | awk '{ print $1; exit }')
  [[ -n "$window" ]] && break
  sleep 0.2
done
[[ -n "$window" ]] || { kill "$pid"; echo "record_calm.sh: no window" >&2; exit 1; }
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true

hold() {  # hold KEYS... for SECONDS
  local seconds=$1
  shift
  for key in "$@"; do xdotool keydown "$key"; done
  sleep "$seconds"
  for key in "$@"; do xdotool keyup "$key"; done
}

sleep 3             # the attract screen turns its page
xdotool key p       # a game
sleep 4             # the ship arrives
hold 3 space Right
hold 1.5 space
hold 0.5 Shift_L
xdotool key Down
hold 2.5 space Left
hold 1 Up
hold 2 space
hold 3 space Right
hold 0.4 Shift_L
hold 1 Up space
xdotool key Down
hold 2.5 space Left
hold 2 space
hold 1.5 space Right
sleep 1
# Esc asks "Quit?" and a second Esc quits; a score the Hall of Gromble takes has its
# name entry first, which a third Esc ends with the score engraved.
xdotool key Escape
sleep 0.5
xdotool key Escape
sleep 4
if kill -0 "$pid" 2>/dev/null; then xdotool key Escape; fi
wait "$pid"
pid=
