#!/usr/bin/env bash
# A whole game as a player would see it, scripted with a fixed seed: level 2 is reached,
# toasters and mixers show up on the radar, and a mixer parked near the ship throws its
# beaters. The same script, given a folder, makes the README's screenshots
# (scripts/make-screenshots.sh).
#   e2e_full_game.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"

python3 "$here/scenarios/full_game.py" >"$work/game.vps"
"$2" "$work/game.vps" >"$work/out" 2>"$work/err" || { tail -20 "$work/err" >&2; exit 1; }

python3 - "$work/out" <<'PY'
import json, math, sys

RADAR_RANGE = 1000
TOASTER, MIXER, BEATER = 19, 23, 24
dumps = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
assert max(d["level"] for d in dumps) >= 2, "level 2 was never reached"

def on_radar(dump, class_id):
    for s in dump["sprites"]:
        if s["active"] and s["classId"] == class_id:
            dx = (s["x"] - dump["cameraX"] + 1920) % 3840 - 1920
            dy = (s["y"] - dump["cameraY"] + 960) % 1920 - 960
            if math.hypot(dx, dy) < RADAR_RANGE:
                return True
    return False

assert any(on_radar(d, TOASTER) for d in dumps), "no toaster came within radar range"
assert any(on_radar(d, MIXER) for d in dumps), "no mixer came within radar range"
thrown = [i for i, d in enumerate(dumps)
          if any(s["active"] and s["classId"] == BEATER for s in d["sprites"])]
assert thrown, "no mixer threw its beaters"
first = dumps[thrown[0]]
assert first["mode"] in (1, 2), first["mode"]
print(f"level {max(d['level'] for d in dumps)}, beaters thrown by dump {thrown[0]}")
PY
