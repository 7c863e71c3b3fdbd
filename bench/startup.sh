#!/usr/bin/env bash
# The game's start-up against a bare window with a GL context (bench/bare_window.cpp):
# the time from starting each program to its first frame presented, in a virtual
# display of 1272 x 960 with SDL's dummy sound driver and a home folder of its own, the
# two programs taking turns; prints the min and median of each and their ratio. The
# first frame is seen by bench/first_frame_clock.cpp, loaded ahead of the GL driver.
#   bench/startup.sh [BUILD_DIR] [--runs N]     (build and 15 runs by default)
# BUILD_DIR holds vorplen, bench/bare_window and bench/libfirst_frame_clock.so, as
# scripts/bench.sh builds them. Needs what scripts/install-deps.sh --bench installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=build
if [[ $# -gt 0 && "$1" != --* ]]; then
  build=$1
  shift
fi
runs=15
if [[ "${1:-}" == "--runs" ]]; then
  runs=$2
  shift 2
fi
build=$(cd "$build" && pwd)

if [[ -z "${VORPLEN_STARTUP_DISPLAY:-}" ]]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  VORPLEN_STARTUP_DISPLAY=1 "$here/../scripts/virtual-display.sh" -s "-screen 0 1272x960x24" \
    bash "$0" "$build" --runs "$runs"
  exit
fi

clock_file=$(mktemp)
trap 'rm -f "$clock_file"' EXIT
# Microseconds from starting the command to its first frame.
first_frame() {
  rm -f "$clock_file"
  local start end
  start=$(date +%s%N)
  VORPLEN_FIRST_FRAME_FILE=$clock_file LD_PRELOAD=$build/bench/libfirst_frame_clock.so \
    "$@" >/dev/null 2>&1 || true
  end=$(cat "$clock_file" 2>/dev/null || true)
  [[ -n "$end" ]] || { echo "startup.sh: $1 showed no frame" >&2; exit 1; }
  echo $(((end - start) / 1000))
}

bare=()
game=()
for _ in $(seq "$runs"); do
  bare+=("$(first_frame "$build/bench/bare_window")")
  game+=("$(first_frame "$build/vorplen" --windowed)")
done

# "min median" in milliseconds of a list of microseconds.
spread() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f\n", v[1] / 1000, m / 1000 }'
}
read -r bare_min bare_median <<<"$(spread "${bare[@]}")"
read -r game_min game_median <<<"$(spread "${game[@]}")"
echo "Start-up to the first frame presented, $runs runs each, taking turns (ms, min / median):"
echo
echo "| start-up | game | bare window | ratio |"
echo "|---|---|---|---|"
awk -v gm="$game_min" -v gd="$game_median" -v bm="$bare_min" -v bd="$bare_median" 'BEGIN {
  printf "| vorplen --windowed against a bare window | %.1f / %.1f | %.1f / %.1f | %.2f / %.2f |\n",
         gm, gd, bm, bd, gm / bm, gd / bd }'
