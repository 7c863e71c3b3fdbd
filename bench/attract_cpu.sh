#!/usr/bin/env bash
# The CPU the real game takes on its attract screen, in a virtual display where the
# buffer swap does not wait for any refresh (so frames are paced by the game alone):
# user and system time from /proc/PID/stat over ten seconds, as a share of one core.
#   bench/attract_cpu.sh [VORPLEN]      (build/vorplen by default)
# Needs what scripts/install-deps.sh --tests installs (Xvfb, xdotool, xwininfo).
set -uo pipefail
vorplen=${1:-build/vorplen}
if [[ "${2:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$vorplen" --inner
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
settle_seconds=3
sample_seconds=10

"$vorplen" --windowed &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | grep -F ' "Vorplen": ' | awk '{ print $1; exit }')
  [[ -n "$window" ]] && break
  sleep 0.2
done
[[ -n "$window" ]] || { echo "no window" >&2; exit 1; }
sleep "$settle_seconds"

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
cpu_ticks() {
  local fields
  read -r -a fields <"/proc/$pid/stat"
  echo $((fields[13] + fields[14]))
}
ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep "$sample_seconds"
after=$(cpu_ticks)
echo "attract screen: $(((after - before) * 100 / ticks_per_second / sample_seconds))% of one core" \
  "over $sample_seconds s"
