#!/usr/bin/env bash
# The gamepad through vorplen-script, with the platform's virtual joystick and no
# hardware: plugged in, Start starts a game; the left stick turns, the right trigger
# thrusts, A fires, X shields and the d-pad's down stops; the last ship is lost; the
# d-pad enters a name and Start engraves it; in the next game, unplugging pauses.
#   e2e_gamepad.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"

coproc DRIVER { "$2" 2>"$work/err"; }
say() { printf '%s\n' "$@" >&"${DRIVER[1]}"; }
# The state after the lines said so far, kept under a name (what `spawn` prints on the
# way is passed over).
dump() {
  say dump
  local line=
  while [[ "$line" != "{"* ]]; do
    IFS= read -r -t 120 line <&"${DRIVER[0]}" || { cat "$work/err" >&2; exit 1; }
  done
  printf '%s\n' "$line" >"$work/$1.json"
}
field() { python3 -c "import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$work/$1.json" "$2"; }

say "seed 9" "frame" "advance 3.2" "pad plug" "frame"
dump plugged
say "pad start down" "pad start up" "ticks 70"
dump started
say "pad leftx -1" "ticks 8" "pad leftx 0"
dump turned
say "pad righttrigger 1" "ticks 10" "pad righttrigger 0"
dump thrusting
say "pad dpdown down" "ticks 2" "pad dpdown up"
dump stopped
say "pad a down" "ticks 6" "pad a up"
dump fired
say "pad x down" "ticks 3"
dump shielded
say "pad x up" "ticks 20"
# The last ship rammed, its shield down.
say "call AddScore 300" "set lives 0" "set shieldEnergy 0" "set powerBits 0"
say "spawn Saucer $(field shielded cameraX) $(field shielded cameraY) 0 0" "ticks 140"
dump lost
say "pad dpup down" "pad dpup up" "pad a down" "pad a up"          # A
say "pad dpup down" "pad dpup up" "pad dpup down" "pad dpup up"  # C
say "pad dpright down" "pad dpright up"
say "pad dpup down" "pad dpup up" "pad dpup down" "pad dpup up"  # E
say "pad a down" "pad a up"
dump typed
say "pad start down" "pad start up" "frame"
dump engraved
say "pad start down" "pad start up" "ticks 30" "pad unplug" "ticks 10"
dump unplugged
exec {DRIVER[1]}>&-
wait "$DRIVER_PID" || { cat "$work/err" >&2; exit 1; }

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
d = {name: json.load(open(os.path.join(work, name + ".json")))
     for name in ("plugged", "started", "turned", "thrusting", "stopped", "fired", "shielded",
                  "lost", "typed", "engraved", "unplugged")}
def ship(state):
    s = state["sprites"][state["player"]]
    assert s["classId"] == 1, f"no teapot in play (class {s['classId']})"
    return s
assert d["plugged"]["padName"] == "Virtual Controller" and d["plugged"]["mode"] == 0, d["plugged"]["padName"]
assert d["started"]["mode"] == 1, "Start does not start a game"
assert ship(d["turned"])["heading"] != ship(d["started"])["heading"], "the stick does not turn"
moving = ship(d["thrusting"])
assert abs(moving["vx"]) + abs(moving["vy"]) > 0.5, "the trigger does not thrust"
still = ship(d["stopped"])
assert still["vx"] == 0 and still["vy"] == 0, "the d-pad's down does not stop"
shots = sum(s["active"] and s["classId"] == 25 for s in d["fired"]["sprites"])
assert shots > 0, "A does not fire"
assert d["shielded"]["shieldEnergy"] < d["fired"]["shieldEnergy"], "X does not shield"
assert d["lost"]["mode"] == 4, f"the last ship lost should end in name entry, not mode {d['lost']['mode']}"
assert d["typed"]["nameBuffer"] == "ACE", d["typed"]["nameBuffer"]
engraved = d["engraved"]
assert engraved["mode"] == 0, "Start does not engrave"
row = engraved["highlightRow"]
assert engraved["highScores"][row]["name"] == "ACE", engraved["highScores"][row]
assert d["unplugged"]["mode"] == 1 and d["unplugged"]["paused"], "unplugging in play does not pause"
assert d["unplugged"]["padName"] == "", d["unplugged"]["padName"]
print(f"Start, stick, trigger, d-pad, A and X all play; ACE engraved in row {row} with "
      f"{engraved['highScores'][row]['score']}; unplugging paused")
PY
