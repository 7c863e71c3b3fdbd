#!/usr/bin/env bash
# The Hall of Gromble keeps the games it honours, played on the real window with real
# keys (xdotool): games are played until one scores and its name is engraved; its row
# then keeps a replay beside the scores file, which `vorplen --scores` marks after a
# restart, which replays to the recorded game's final score and which --timedemo
# hall:N runs. After a restart the attract cycle reaches its replay page and shows the
# game in play; any key ends it, and Down and Enter on the Hall of Gromble page play
# the row's game again to its end, back to the page. A damaged replay leaves its row
# standing without a mark, with one line on stderr.
#   e2e_hall_replays.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
kept=$work/data/vorplen

python3 - "$1" "$work" <<'PY'
import glob, os, subprocess, sys, time
vorplen, work = sys.argv[1], sys.argv[2]
kept = os.path.join(work, "data", "vorplen")

def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()

def start():
    # The debug keys: R and J call enemies in, Q ends the game.
    game = subprocess.Popen([vorplen, "--windowed", "--no-sound", "--debug"],
                            stderr=open(os.path.join(work, "game.err"), "a"))
    for _ in range(200):
        window = xdo("search", "--name", "^Vorplen$")
        if window:
            window = window.split()[0]
            xdo("windowfocus", "--sync", window)
            return game, window
        time.sleep(0.1)
    sys.exit("FAIL: the game's window never showed")

def replays():
    return glob.glob(os.path.join(kept, "replay-*"))

# Games until one earns a row: fire while turning, with enemies spawned about, then end
# the game; a game that scores goes to name entry, where ACE is engraved.
game, window = start()
time.sleep(4.5)  # past the intro's tween: a start the recording can replay
for attempt in range(6):
    xdo("key", "p")
    time.sleep(1)
    xdo("keydown", "space")
    xdo("keydown", "Left")
    for _ in range(30):
        xdo("key", "r")
        xdo("key", "j")
        time.sleep(0.7)
    xdo("keyup", "Left")
    xdo("keyup", "space")
    xdo("key", "q")
    time.sleep(7)
    for key in ["BackSpace"] * 80 + ["a", "c", "e", "Return"]:
        xdo("key", key)
    time.sleep(4)
    if replays():
        break
xdo("key", "Escape")
time.sleep(1)
if game.poll() is None:
    xdo("key", "Escape")
game.wait(timeout=30)
if not replays():
    sys.exit("FAIL: no game earned a row with a replay in six tries")
print(f"a game earned its row in {attempt + 1} tries")
PY

# The row with the replay, after a restart.
"$1" --scores >"$work/printed" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
[[ -s "$work/err" ]] && { echo "FAIL: --scores complained: $(cat "$work/err")" >&2; exit 1; }
line=$(grep -n '(replay)$' "$work/printed" | head -1) ||
  { echo "FAIL: --scores marks no row with a replay:" >&2; cat "$work/printed" >&2; exit 1; }
row=$(awk '{print $1}' <<<"${line#*:}")
score=$(awk '{print $2}' <<<"${line#*:}")
replay=$(ls "$kept"/replay-* | head -1)
grep -q " replay ${replay##*replay-}\$" "$kept/scores" ||
  { echo "FAIL: the scores file does not name the replay ${replay##*/}" >&2; exit 1; }

# The replay plays the same game: the same final score, in name entry.
{ cat "$replay"; echo dump; } >"$work/replay.vps"
"$2" "$work/replay.vps" >"$work/replayed" 2>"$work/err" || { tail -5 "$work/err" >&2; exit 1; }
python3 - "$work/replayed" "$score" <<'PY'
import json, sys
dumps = [json.loads(line) for line in open(sys.argv[1]) if line.startswith("{")]
last = dumps[-1]
assert last["score"] == int(sys.argv[2]), f"the replay scored {last['score']}, the game {sys.argv[2]}"
assert last["mode"] == 4, f"the replay ends in mode {last['mode']}, not name entry"
print(f"the replay ends as the game did: {last['score']} points, in name entry")
PY
"$1" --timedemo "hall:$row" --no-sound >"$work/timed" 2>"$work/err" ||
  { echo "FAIL: --timedemo hall:$row: $(cat "$work/err")" >&2; exit 1; }
grep -q "^timedemo hall:$row: .* ticks" "$work/timed" || { cat "$work/timed" >&2; exit 1; }

# In the game: the attract cycle's replay page, then the row chosen and watched.
python3 - "$1" "$work" <<'PY'
import os, struct, subprocess, sys, time
vorplen, work = sys.argv[1], sys.argv[2]

def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()

def top_right_ink(window):
    """Bright pixels along the right half of the window's top: the odometer of play (the
    attract pages keep it dark; the logo stands at the left)."""
    geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
    x0, y0 = int(geometry["X"]), int(geometry["Y"])
    w, h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    size, width, bytes_per_line, colours = header[0], header[4], header[12], header[19]
    start = size + colours * 12
    ink = 0
    for y in range(y0, y0 + h // 12):
        row = data[start + y * bytes_per_line:start + (y + 1) * bytes_per_line]
        for x in range(x0 + w * 9 // 20, x0 + w - 4):
            b, g, r = row[x * 4], row[x * 4 + 1], row[x * 4 + 2]
            ink += r > 120 and g > 120 and b > 120
    return ink

game = subprocess.Popen([vorplen, "--windowed", "--no-sound"],
                        stderr=open(os.path.join(work, "watch.err"), "w"))
for _ in range(200):
    window = xdo("search", "--name", "^Vorplen$")
    if window:
        window = window.split()[0]
        break
    time.sleep(0.1)
xdo("windowfocus", "--sync", window)
time.sleep(2)
assert top_right_ink(window) < 100, "the attract screen's top right is not dark"
# N turns the enemy table and the credits over; the tagline's time runs out by itself
# and the cycle turns to the replay page.
xdo("key", "n")
xdo("key", "n")
seen = None
start = time.monotonic()
while time.monotonic() - start < 60 and seen is None:
    time.sleep(0.5)
    if top_right_ink(window) > 150:
        seen = time.monotonic() - start
assert seen is not None, "the attract cycle never showed the replay page's game"
xdo("key", "x")
time.sleep(1.5)
assert top_right_ink(window) < 100, "a key did not end the attract screen's replay"
# The Hall of Gromble page follows: its row is chosen and watched to its end.
xdo("key", "Down")
xdo("key", "Return")
time.sleep(2)
assert top_right_ink(window) > 150, "Enter on the row showed no game"
watch = time.monotonic()
while time.monotonic() - watch < 300 and top_right_ink(window) > 150:
    time.sleep(0.5)
played = time.monotonic() - watch
# The odometer dims as the game-over view pulls back; the game over lasts about 5 s.
time.sleep(8)
assert top_right_ink(window) < 100, "the row's replay never came back to the page"
print(f"the replay page showed the game {seen:.0f} s after the tagline; the row's game played "
      f"{played:.0f} s to its end")
# Back on the page, Esc quits as it does there.
xdo("key", "Escape")
game.wait(timeout=30)
assert game.returncode == 0, game.returncode
PY

# A damaged replay: the row stands, without its mark, and one line says why.
printf 'not a recording\n' >"$replay"
"$1" --scores >"$work/printed" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
grep -q '(replay)' "$work/printed" && { echo "FAIL: a damaged replay is still marked" >&2; exit 1; }
grep -q "^ *$row  *$score " "$work/printed" || { echo "FAIL: the row went" >&2; exit 1; }
[[ $(wc -l <"$work/err") -eq 1 ]] && grep -q "is damaged: the row has no replay" "$work/err" ||
  { echo "FAIL: not one line about the damaged replay:" >&2; cat "$work/err" >&2; exit 1; }
echo "a damaged replay leaves row $row standing without its mark"
