#!/usr/bin/env bash
# Several gamepads through vorplen-script, with the platform's virtual joysticks and no
# hardware: two plugged in, the options page binds the fire to Y from the second; the
# first starts a game, the second turns, the first fires with Y; a fire held on the
# first and let go on the second stays let go, as the leading (second) one says; a
# joystick of no known layout plays on the default mapping; and after a restart the
# rebound Y still fires and A no longer does.
#   e2e_gamepads.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

# The dumps of a run, one JSON line each, under a name.
run() {
  local name=$1
  "$2" >"$work/$name" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
}

run first "$2" <<'SCRIPT'
keep environment
seed 9
frame
advance 3.2
pad plug
pad plug
frame
dump
key O press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key ENTER press
pad 2 y down
pad 2 y up
frame
dump
key O press
pad 1 start down
pad 1 start up
ticks 70
dump
pad 2 leftx -1
ticks 8
pad 2 leftx 0
dump
pad 1 y down
ticks 6
dump
pad 2 y down
pad 2 y up
ticks 2
dump
pad 1 y up
pad plug unknown
pad 3 a0 1
ticks 8
pad 3 a0 0
pad 3 b4 down
ticks 6
dump
pad 3 b4 up
SCRIPT

run second "$2" <<'SCRIPT'
keep environment
seed 9
frame
advance 3.2
pad plug
pad start down
pad start up
ticks 70
pad a down
ticks 6
dump
pad a up
ticks 40
pad y down
ticks 6
dump
SCRIPT

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
def dumps(name):
    return [json.loads(line) for line in open(os.path.join(work, name)) if line.startswith("{")]
plugged, bound, started, turned, firing, let_go, unknown = dumps("first")
with_a, with_y = dumps("second")
def ship(d):
    s = d["sprites"][d["player"]]
    assert s["classId"] == 1, f"no teapot in play (class {s['classId']})"
    return s
def shots(d):
    return sum(s["active"] and s["classId"] == 25 for s in d["sprites"])
FIRE, LEFT, RIGHT = 1, 2, 4

assert plugged["padCount"] == 2, plugged["padCount"]
assert bound["padBindings"]["fire"] == ["Y"] and bound["optionsWait"] == 0, bound["padBindings"]
settings = open(os.path.join(work, "config/vorplen/settings")).read().splitlines()
assert "gamepad fire = Y" in settings, settings
assert started["mode"] == 1, "the first gamepad's Start does not start a game"
assert ship(turned)["heading"] != ship(started)["heading"], "the second gamepad does not turn"
assert firing["controlBits"] & FIRE and shots(firing) > 0, "the first gamepad's Y does not fire"
assert not let_go["controlBits"] & FIRE, \
    f"a fire held on the first and let go on the leading second still fires ({let_go['controlBits']})"
assert let_go["padLeader"] != firing["padLeader"], "the second gamepad did not take the lead"
assert unknown["padCount"] == 3 and unknown["padDefaultButtons"], unknown["padDefaultButtons"]
assert unknown["padName"] == "Virtual Joystick", unknown["padName"]
assert ship(unknown)["heading"] != ship(let_go)["heading"], "the unknown joystick's axis does not turn"
assert unknown["controlBits"] & FIRE, "the unknown joystick's fifth button (Y) does not fire"

assert with_a["padBindings"]["fire"] == ["Y"], "the rebound fire did not come back"
assert not with_a["controlBits"] & FIRE, "A still fires after the restart"
assert with_y["controlBits"] & FIRE and shots(with_y) > 0, "Y does not fire after the restart"
print(f"two gamepads drive, neither fights the other; the unknown joystick plays on its default "
      f"mapping; after a restart Y fires ({shots(with_y)} shots) and A does not")
PY
