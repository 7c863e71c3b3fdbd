#!/usr/bin/env bash
# Pause through vorplen-script: P in play pauses; 100 frames run no tick and move
# nothing; the frame is dimmed with "Paused" and "P to resume"; P again gives exactly
# one tick, on the first frame the tick schedule makes due (a long frame before the
# pause puts the schedule at its last tick, so 30 ms on is not due and 60 ms is). A lost focus pauses too, and
# getting it back leaves the game paused.
#   e2e_pause.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"

"$2" >"$work/out" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
seed 5
frame
advance 3.2
key P press
key SPACE down
key RIGHT down
ticks 90
advance 0.2
screenshot $work/playing.png
key P press
dump
ticks 100
dump
screenshot $work/paused.png
key P press
advance 0.03
dump
advance 0.03
dump
ticks 10
focus lost
dump
focus gained
ticks 20
dump
SCRIPT

PYTHONPATH=$here/support python3 - "$work" <<'PY'
import json, os, sys
from screenshots import mean_brightness, pixels_on_line, row_text, yellow

work = sys.argv[1]
paused, held, early, due, lost, regained = [
    json.loads(line) for line in open(os.path.join(work, "out")) if line.startswith("{")]
assert paused["paused"] and paused["mode"] == 1, "P does not pause the game"
assert held["ticks"] == paused["ticks"], f"{held['ticks'] - paused['ticks']} ticks while paused"
for key in ("sprites", "sparkCount", "popupCount", "score", "cameraX", "cameraY", "roll"):
    assert held[key] == paused[key], f"{key} moved while paused"
assert not early["paused"] and early["ticks"] == paused["ticks"], "a tick came before it was due"
assert due["ticks"] == paused["ticks"] + 1, f"{due['ticks'] - paused['ticks']} ticks on resuming"
assert lost["paused"], "a lost focus does not pause"
assert regained["paused"] and regained["ticks"] == lost["ticks"], "the focus back resumed the game"

shot = os.path.join(work, "paused.png")
assert pixels_on_line(shot, 60, yellow, -150, 150) > 50, "no 'Paused' in the middle"
assert pixels_on_line(shot, -60, row_text, -150, 150) > 50, "no 'P to resume' under it"
lit = mean_brightness(os.path.join(work, "playing.png"), -400, 150, 400, 300)
dim = mean_brightness(shot, -400, 150, 400, 300)
assert dim < 0.6 * lit, f"the paused frame is not dimmed ({dim:.1f} against {lit:.1f})"
print(f"paused at tick {paused['ticks']}: 100 frames, no tick, nothing moved; one tick on "
      f"the due frame; the frame dimmed to {dim / lit:.0%}; a lost focus paused")
PY
