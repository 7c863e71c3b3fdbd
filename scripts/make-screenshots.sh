#!/usr/bin/env bash
# Remakes the README's screenshots in docs/ by playing the scripted full game with
# vorplen-script in a virtual display, and picks the frame of the mixer scene where a
# mixer and its thrown beaters are all in view; then the options page, and a fight
# paused; then the attract screen and play again on full screens of 16:9 (1920 x 1080)
# and 21:9 (2560 x 1080), beside the 4:3 ones.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORPLEN_TESTS=OFF -DVORPLEN_BENCH=OFF >/dev/null
cmake --build build --target vorplen-script -j"$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/frames"
python3 tests/scenarios/full_game.py "$work" >"$work/game.vps"
SDL_AUDIODRIVER=dummy scripts/virtual-display.sh -s "-screen 0 1280x1024x24" build/vorplen-script \
  "$work/game.vps" >"$work/out"
cp "$work/attract.png" "$work/play.png" docs/
python3 - "$work" <<'PY'
import json, shutil, sys
work = sys.argv[1]
dumps = [json.loads(line) for line in open(f"{work}/out") if line.startswith("{")]
scene = dumps[-120:]
def in_view(d, s):
    dx = (s["x"] - d["cameraX"] + 1920) % 3840 - 1920
    dy = (s["y"] - d["cameraY"] + 960) % 1920 - 960
    return abs(dx) < d["vw"] / 2 - 20 and abs(dy) < d["vh"] / 2 - 20
def score(d):
    live = [s for s in d["sprites"] if s["active"] and in_view(d, s)]
    beaters = sum(s["classId"] == 24 for s in live)
    mixers = sum(s["classId"] == 23 for s in live)
    return (min(beaters, 2) * 10 + min(mixers, 1) * 5 + len(live)) if beaters and mixers else -1
best = max(range(len(scene)), key=lambda i: score(scene[i]))
assert score(scene[best]) > 0, "no frame shows a mixer with its beaters"
shutil.copy(f"{work}/frames/{best:03d}.png", "docs/mixer.png")
print(f"mixer scene: frame {best}")
PY
SDL_AUDIODRIVER=dummy scripts/virtual-display.sh -s "-screen 0 1280x1024x24" build/vorplen-script >/dev/null <<SCRIPT
seed 11
frame
advance 3.5
pad plug
key O press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
frame
screenshot docs/options.png
key O press
key P press
ticks 60
spawn Saucer 220 120 0 0
spawn Percolator -240 -90 0 0
spawn Cup 120 -160 -1 1
key SPACE down
key RIGHT down
ticks 24
key P press
frame
screenshot docs/paused.png
SCRIPT
# The wide screens: the same game on a full screen of each shape (the mixer scene's
# frames left out).
for shape in 16x9:1920x1080 21x9:2560x1080; do
  name=${shape%%:*} size=${shape#*:}
  mkdir -p "$work/$name"
  { echo "fullscreen yes"; python3 tests/scenarios/full_game.py "$work/$name" | grep -v "/frames/"; } \
    >"$work/$name.vps"
  SDL_AUDIODRIVER=dummy scripts/virtual-display.sh -s "-screen 0 ${size}x24" build/vorplen-script \
    "$work/$name.vps" >/dev/null
  cp "$work/$name/attract.png" "docs/attract-$name.png"
  cp "$work/$name/play.png" "docs/play-$name.png"
done
ls -l docs/*.png
