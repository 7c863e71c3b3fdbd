#!/usr/bin/env bash
# No key hit by mistake does harm, through vorplen-script and with the real vorplen.
# Scripted: Esc in play pauses and asks "Quit? Esc to quit, P to play on", and P plays on
# with nothing lost (the dump the same but for the pause); Q asks "End this game? Q again
# to end it" and a second Q ends the game; P in game over leaves the countdown running
# (the 101st tick returns to the attract screen); without the debug keys F, E, B, J, R,
# the brackets and the keypad's + and - change nothing in play and only type in name
# entry, with them they act; E and R are bound on the options page; a second Esc quits.
# Real: vorplen without --debug, keys pressed on its window, binds E and R, asks on Esc and
# on Q and quits on the second Esc; with --debug, Q ends a game at once. Each real game is
# recorded and replayed through vorplen-script, which dumps the state after each key.
#   e2e_quitting.sh VORPLEN VORPLEN_SCRIPT
set -uo pipefail
vorplen=$1
script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" \
    bash "$0" "$vorplen" "$script_driver" --inner
fi
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=dummy
source "$here/support/window_checks.sh"
work=$(mktemp -d)
trap 'kill_game; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

# ---- Scripted
"$script_driver" >"$work/scripted" 2>"$work/scripted.err" <<SCRIPT
seed 5
frame
advance 3.2
key P press
ticks 70
dump
key ESC press
dump
key P press
dump
key ESC press
advance 0.05
screenshot $work/asked.png
key P press
set debugKeys false
key Q press
dump
advance 0.05
screenshot $work/end-asked.png
key Q press
dump
ticks 50
key P press
dump
ticks 50
dump
ticks 1
dump
key P press
ticks 70
dump
type FEBJR
key LBRACKET press
key RBRACKET press
key KP_PLUS press
key KP_MINUS press
dump
set debugKeys true
type FEBJR
key LBRACKET press
key KP_MINUS press
dump
set debugKeys false
call AddScore 500
call EndGame
ticks 105
type FEBJR
dump
key ENTER press
key O press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key DOWN press
key ENTER press
key E press
key DOWN press
key ENTER press
key R press
dump
key O press
key P press
ticks 70
key ESC press
dump
key ESC press
dump
SCRIPT
status=$?
[[ $status == 0 ]] || fail "the script ended with $status: $(tail -5 "$work/scripted.err")"

PYTHONPATH=$here/support python3 - "$work" "$here/.." <<'PY' || fail "the scripted checks"
import json, os, sys
from screenshots import VIEW_UNITS, read_png, row_text

work, source = sys.argv[1:3]
dumps = [json.loads(line) for line in open(os.path.join(work, "scripted")) if line.startswith("{")]
assert len(dumps) == 14, f"{len(dumps)} dumps: the second Esc did not quit, or a line failed"
(before, asked, played_on, end_asked, ended, p_in_game_over, tick_100, tick_101,
 calm, undebugged, debugged, typed, bound, asked_again) = dumps

PAUSE_FIELDS = {"paused", "pauseClock", "pauseNote"}
assert asked["paused"] and asked["pauseNote"] == 2 and asked["mode"] == 1, "Esc did not ask"
assert not played_on["paused"] and played_on["pauseNote"] == 0, "P did not play on"
lost = [key for key in before if key not in PAUSE_FIELDS and before[key] != played_on[key]]
assert not lost, f"P after Esc lost or changed {lost}"

assert end_asked["mode"] == 1 and end_asked["paused"] and end_asked["pauseNote"] == 3, \
    "Q did not ask"
assert ended["mode"] == 2 and not ended["paused"], "a second Q did not end the game"
assert p_in_game_over["mode"] == 2 and not p_in_game_over["paused"], "P paused the game over"
assert tick_100["mode"] == 2 and tick_100["ticks"] == 100, (tick_100["mode"], tick_100["ticks"])
assert tick_101["mode"] == 0 and tick_101["attractPage"] == 0, "no attract screen at tick 101"

changed = [key for key in calm if calm[key] != undebugged[key]]
assert not changed, f"the debug keys changed {changed} without --debug"
assert debugged["showDebug"] and debugged["centerMessage"] == "Test Message", "F, E did nothing"
assert debugged["spriteSlotsUsed"] > calm["spriteSlotsUsed"], "J and R brought in nothing"
assert abs(debugged["roll"] - calm["roll"] - 6) < 1e-4, "[ did not roll the view"
assert abs(debugged["vw"] - calm["vw"] * 1.05) < 1e-3, "keypad - did not zoom out"
assert typed["mode"] == 4 and typed["nameBuffer"] == "FEBJR", typed["nameBuffer"]
assert typed["showDebug"] == debugged["showDebug"] and typed["centerMessage"] == "Game Over", \
    "in name entry the debug keys did more than type"
assert bound["bindings"]["turn left"] == ["E"] and bound["bindings"]["turn right"] == ["R"], \
    bound["bindings"]
assert asked_again["mode"] == 1 and asked_again["pauseNote"] == 2

# The question under "Paused", as wide as its text in the font.
advance = {}
for line in open(os.path.join(source, "data", "glyph_table.inc")):
    if line.startswith("{"):
        values = [int(v) for v in line.strip("{},\n").split(",")]
        advance[values[0]] = values[7]

def line_width(path, baseline):
    w, h, channels, rows = read_png(path)
    scale = w / VIEW_UNITS
    xs = [x for y in range(int(h / 2 - (baseline + 8) * scale), int(h / 2 - (baseline + 1) * scale))
          for x in range(w) if row_text(*rows[y][x * channels:x * channels + 3])]
    return (max(xs) - min(xs)) / scale if xs else 0

# The questions stand above the centre message (its baseline at 105 on this window, the
# question's 36 above it); how to play on where "P to resume" stands.
for shot, baseline, text in (("asked", 141, "Quit? Esc to quit, P to play on"),
                             ("end-asked", 141, "End this game? Q again to end it"),
                             ("end-asked", -60, "P to play on")):
    want = 0.34 * sum(advance[ord(c)] for c in text)
    got = line_width(os.path.join(work, shot + ".png"), baseline)
    assert abs(got - want) < 8, f"{shot}: the line at {baseline} is {got:.0f} wide, not '{text}'"
print("scripted: Esc asks and P plays on with nothing lost, Q asks, P leaves game over be, "
      "the debug keys act only when on, E and R are bound, the second Esc quits")
PY

# ---- The real vorplen, without --debug: E and R bound on the options page, the debug
# keys left (F, B, the brackets, the keypad's + and -) doing nothing, Esc and Q asking, P
# playing on, the second Esc quitting.
setsid "$vorplen" --windowed --record "$work/real.vps" &
pid=$!
if window=$(wait_for_window Vorplen 1272x960); then
  sleep 1
  # The options page's lines: volume, start in, smooth motion, stereo, display, vsync,
  # turn left, ...
  press "$window" o Down Down Down Down Down Down Return e Down Return r o p
  sleep 2
  press "$window" f b bracketleft bracketright KP_Add KP_Add KP_Subtract
  press "$window" Escape
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "one Esc in play quit the real game"
  press "$window" p q
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "one Q quit the real game"
  press "$window" p Escape Escape
else
  fail "vorplen showed no window"
fi
wait_for_exit
[[ "$status" == 0 ]] || fail "the second Esc ended the real game with '$status'"
grep -qx "turn left = E" "$XDG_CONFIG_HOME/vorplen/settings" ||
  fail "E was not bound to turn left: $(cat "$XDG_CONFIG_HOME/vorplen/settings")"
grep -qx "turn right = R" "$XDG_CONFIG_HOME/vorplen/settings" || fail "R was not bound to turn right"
grep -qx "set debugKeys false" "$work/real.vps" || fail "the recording keeps no debugKeys false"

# ---- The real vorplen with --debug: F, [ and the keypad's - act, and Q ends the game at
# once.
setsid "$vorplen" --windowed --debug --record "$work/debug.vps" &
pid=$!
if window=$(wait_for_window Vorplen 1272x960); then
  sleep 1
  press "$window" p
  sleep 2
  press "$window" f bracketleft KP_Subtract q
  sleep 1
  press "$window" Escape Escape
else
  fail "vorplen --debug showed no window"
fi
wait_for_exit
[[ "$status" == 0 ]] || fail "vorplen --debug ended with '$status'"
grep -q "^set debugKeys" "$work/debug.vps" && fail "the --debug recording turns the debug keys off"

# Each recording replayed, with the state dumped after every press of P, Q and Esc.
replay() {
  awk '{ print } /^key (P|Q|ESC) down$/ { print "dump" }' "$work/$1.vps" >"$work/$1-dumped.vps"
  "$script_driver" --no-pixels "$work/$1-dumped.vps" >"$work/$1.dumps" 2>"$work/$1.err" ||
    fail "replaying the $1 recording: $(tail -3 "$work/$1.err")"
}
replay real
replay debug
python3 - "$work" <<'PY' || fail "the real games' states"
import json, os, sys
work = sys.argv[1]

def states(name):
    return [json.loads(line) for line in open(os.path.join(work, name + ".dumps"))
            if line.startswith("{")]

def shape(d):
    return (d["mode"], d["paused"], d["pauseNote"])

# After P (a game), the debug keys and Esc (asked, the view as it was), P (played on), Q
# (asked), P (played on), Esc (asked); the last Esc quits.
real = states("real")
want = [(1, False, 0), (1, True, 2), (1, False, 0), (1, True, 3), (1, False, 0), (1, True, 2)]
assert [shape(d) for d in real] == want, [shape(d) for d in real]
for d in real[1:]:
    assert not d["showDebug"] and d["roll"] == 0 and d["vw"] == 800, \
        ("without --debug the debug keys acted", d["showDebug"], d["roll"], d["vw"])
# With --debug: P, then F, [ and - acted before Q ended the game at once; Esc asks.
debug = states("debug")
assert [shape(d) for d in debug] == [(1, False, 0), (2, False, 0), (2, True, 2)], \
    [shape(d) for d in debug]
ended = debug[1]
assert ended["showDebug"] and abs(ended["roll"] - 6) < 1e-4 and abs(ended["vw"] - 840) < 1e-3, \
    ("with --debug F, [ and - did not act", ended["showDebug"], ended["roll"], ended["vw"])
PY

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the real game binds E and R, asks on Esc and Q, plays on with P and quits on the second" \
  "Esc; with --debug Q ends a game at once"
