#!/usr/bin/env bash
# The options page through vorplen-script, and what it keeps across a restart: O opens
# it on the volume line; a digit sets the volume; the start-up answer goes to full
# screen; smooth motion, stereo and vsync go off; Enter on "turn left" waits for a key
# and A is bound. Each state is a screenshot with the chosen line in pink, the settings
# file holds every change, and a second run of the game starts with them: A turns the
# ship and Left no longer does.
#   e2e_options.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

"$2" >"$work/first" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
keep environment
seed 7
frame
advance 3.5
key O press
frame
screenshot $work/page.png
key 3 press
key DOWN press
key RIGHT press
frame
screenshot $work/start_in.png
key DOWN press
key RIGHT press
key DOWN press
key RIGHT press
key DOWN press
key DOWN press
key RIGHT press
key DOWN press
key ENTER press
frame
screenshot $work/waiting.png
key A press
frame
dump
screenshot $work/bound.png
SCRIPT

"$2" >"$work/second" 2>"$work/err" <<SCRIPT || { cat "$work/err" >&2; exit 1; }
keep environment
seed 7
frame
advance 3.5
dump
key P press
ticks 70
dump
key LEFT down
ticks 10
key LEFT up
dump
key A down
ticks 10
key A up
dump
SCRIPT

PYTHONPATH=$here/support python3 - "$work" <<'PY'
import json, os, sys
from screenshots import pink, pixels_on_line, row_text

work = sys.argv[1]
def dumps(name):
    return [json.loads(line) for line in open(os.path.join(work, name)) if line.startswith("{")]
TURN_LEFT = 6  # the page's lines: volume, start in, smooth motion, stereo, display,
LINES = 14     # vsync, turn left, ... and the gamepad's
def line_y(line):
    return 145 - min(27, 297 / (LINES - 1)) * line  # in the 800-unit view
def chosen(shot, line):
    return pixels_on_line(os.path.join(work, shot), line_y(line), pink)
def value(shot, line):
    return pixels_on_line(os.path.join(work, shot), line_y(line), row_text, -100, 80)

# The chosen line is pink, the others are not.
for shot, line in (("page.png", 0), ("start_in.png", 1), ("waiting.png", TURN_LEFT),
                   ("bound.png", TURN_LEFT)):
    assert chosen(shot, line) > 20, f"{shot}: line {line} is not pink ({chosen(shot, line)})"
    other = 8  # thrust, never chosen here
    assert chosen(shot, other) < 5, f"{shot}: line {other} is pink too ({chosen(shot, other)})"
# The values change with them: "ask" to "full screen", "Left" to "press a key" to "A".
assert value("start_in.png", 1) > value("page.png", 1) * 1.5, "the start-up answer did not change"
assert value("waiting.png", TURN_LEFT) > value("page.png", TURN_LEFT) * 1.5, \
    "turn left does not wait for a key"
assert value("bound.png", TURN_LEFT) < value("page.png", TURN_LEFT), "turn left does not show A"

(bound,) = dumps("first")
assert bound["optionsOpen"] and bound["optionsWait"] == 0, bound["optionsWait"]
assert bound["volume"] == 3 and bound["startIn"] == 1, (bound["volume"], bound["startIn"])
assert bound["smoothMotion"] is False, "smooth motion is still on"
assert bound["stereo"] is False, "stereo is still on"
assert bound["vsync"] == 0 and bound["displayCount"] == 1, (bound["vsync"], bound["displayCount"])
assert bound["bindings"]["turn left"] == ["A"], bound["bindings"]
settings = open(os.path.join(work, "config/vorplen/settings")).read().splitlines()
for kept in ("volume = 3", "start in = full screen", "smooth motion = off", "stereo = off",
             "vsync = off", "turn left = A", "turn right = Right"):
    assert kept in settings, f"'{kept}' is not in the settings file: {settings}"

restarted, playing, after_left, after_a = dumps("second")
assert restarted["volume"] == 3 and restarted["startIn"] == 1, "the settings did not come back"
assert restarted["smoothMotion"] is False, "smooth motion did not stay off"
assert restarted["stereo"] is False, "stereo did not stay off"
assert restarted["vsync"] == 0, "vsync did not stay off"
assert restarted["bindings"] == bound["bindings"], restarted["bindings"]
def ship(d):
    s = d["sprites"][d["player"]]
    assert s["classId"] == 1, f"no teapot in play (class {s['classId']})"
    return s["heading"]
assert ship(after_left) == ship(playing), "Left still turns the ship"
assert ship(after_a) != ship(after_left), "A does not turn the ship"
print(f"the page shows each state; kept: {', '.join(settings[1:5])}, ...; "
      f"after a restart A turns the ship ({ship(after_left)} -> {ship(after_a)}) and Left does not")
PY
