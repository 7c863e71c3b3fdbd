#!/usr/bin/env bash
# Ticks per second through vorplen-script at the refresh rates of real displays: any
# display faster than the ticks gives twenty a second, a slower one a tick a frame, and
# a stall of seconds one tick and no catch-up.
#   e2e_tick_rate.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail

script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$1" "$script_driver" --inner
fi

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The value of a top-level field in a dump line.
field() {
  grep -o "\"$2\":[^,}]*" <<<"$1" | head -1 | cut -d: -f2-
}

# Ticks of play over the frames of a script part, counted from a frame that ticks (a
# frame a second after the last starts the tick schedule from itself).
ticks_over() {
  local frames=$1 out dumps
  out=$("$script_driver" 2>&1 <<SCRIPT
seed 7
frame
key P press
frame
dump
advance 1
$frames
dump
SCRIPT
)
  mapfile -t dumps < <(grep '^{' <<<"$out")
  if [[ ${#dumps[@]} != 2 ]]; then
    echo "no dumps: $out" >&2
    return
  fi
  echo $(($(field "${dumps[1]}" ticks) - $(field "${dumps[0]}" ticks)))
}

# Ten seconds of frames (the ticking one included) at each display's refresh rate.
while read -r hz frames expected; do
  got=$(ticks_over "refresh $hz $frames")
  [[ "$got" == "$expected" ]] || fail "$hz Hz gave $got ticks in 10 s, not $expected"
done <<'CASES'
60 599 200
75 749 200
144 1439 200
10 99 100
CASES

# A stall of five seconds: one tick, then none from the frames that follow at once.
got=$(ticks_over "advance 5
refresh 60 2")
[[ "$got" == 2 ]] || fail "a 5 s stall after a ticking frame gave $((got - 1)) ticks, not 1"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all tick rate checks passed"
