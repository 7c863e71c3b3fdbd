#!/usr/bin/env bash
# What the recorder writes, the replayer plays. A table of games recorded through
# vorplen-script at the extremes (the window resized to 20000 x 300, 0 x 0 and 1 x 1,
# minimised and restored 50 times, gaps of 20 s and of a day in the clock), each
# replayed: the replay ends as the recorded game did (the same final report), the
# recording holds the shapes as the game took them (clamped), and vorplen plays it as a
# demo. Then the real vorplen recorded while its window is resized to 20000 x 300 and
# 1 x 1 by the X server itself: its recording says what the game took, and replays.
#   e2e_replay_extremes.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail
vorplen=$1
script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$vorplen" "$script_driver" --inner
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
work=$(mktemp -d)
cleanup() {
  kill_game
  rm -rf "$work"
}
trap cleanup EXIT

# The last report a run printed.
last_report() {
  awk '/^report / { block = "" } { block = block $0 "\n" } END { printf "%s", block }' "$1"
}

storm=$(for _ in $(seq 50); do printf 'minimise\\nadvance 0.017 2\\nrestore\\nadvance 0.017 3\\n'; done)
while IFS='|' read -r what lines shape; do
  recording=$work/$what.vps
  printf "record %s\nseed 8\nframe\nkey P press\nticks 70\nkey SPACE down\nkey RIGHT down\n${lines}\nticks 60\nkey SPACE up\nadvance 0.017 30\nreport\n" \
    "$recording" >"$work/$what.script"
  if ! "$script_driver" --no-pixels "$work/$what.script" >"$work/$what.live" 2>"$work/$what.err"; then
    fail "$what: the recorded game ended with $?: $(tail -2 "$work/$what.err")"
    continue
  fi
  if ! "$script_driver" --no-pixels "$recording" >"$work/$what.replay" 2>"$work/$what.err"; then
    fail "$what: the replay ended with $?: $(tail -2 "$work/$what.err")"
    continue
  fi
  diff <(last_report "$work/$what.live") <(last_report "$work/$what.replay") >"$work/$what.diff" ||
    fail "$what: the replay ends otherwise than the game: $(head -c 500 "$work/$what.diff")"
  [[ -z "$shape" ]] || grep -qx "resize $shape" "$recording" ||
    fail "$what: the recording does not hold the shape the game took ($shape): $(grep '^resize' "$recording" | head -3)"
  grep -v '^report$' "$recording" >"$work/$what.demo"
  "$vorplen" --timedemo "$work/$what.demo" >"$work/$what.timed" 2>"$work/$what.err" ||
    fail "$what: vorplen does not play the recording: $(tail -2 "$work/$what.err")"
  echo "$what: replayed to the same end; $(cat "$work/$what.timed")"
done <<CASES
wide|resize 20000 300\nticks 40|16384 300
nothing|resize 0 0\nticks 40|1 1
one pixel|resize 1 1\nticks 40|1 1
minimised fifty times|${storm}|
a gap of 20 s|advance 20.012\nticks 20\nadvance 20.012 2|
a gap of a day|advance 86400\nticks 20|
CASES

# The real window, resized by the X server: the game takes 20000 x 300 as 16384 x 300
# and 1 x 1 as it is, and so the recording says.
setsid "$vorplen" --windowed --record "$work/real.vps" >/dev/null 2>"$work/real.err" &
pid=$!
if ! window=$(wait_for_window Vorplen); then
  fail "vorplen --record showed no window"
else
  sleep 1
  press "$window" p
  sleep 1
  xdotool windowsize "$window" 20000 300
  sleep 1
  xdotool windowsize "$window" 1 1
  sleep 1
  kill -TERM "$pid"
fi
wait_for_exit
[[ $status == 0 ]] || fail "vorplen --record ended with $status: $(tail -2 "$work/real.err")"
for shape in "16384 300" "1 1"; do
  grep -qx "resize $shape" "$work/real.vps" ||
    fail "the real window's recording lacks 'resize $shape': $(grep '^resize' "$work/real.vps")"
done
"$vorplen" --timedemo "$work/real.vps" >"$work/real.timed" 2>"$work/real.err" ||
  fail "vorplen does not play its own recording of the resized window: $(tail -2 "$work/real.err")"
"$script_driver" --no-pixels "$work/real.vps" >/dev/null 2>"$work/real.err" ||
  fail "vorplen-script does not play the recording of the resized window: $(tail -2 "$work/real.err")"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "every recording at the extremes replays"
