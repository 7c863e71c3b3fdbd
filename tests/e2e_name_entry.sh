#!/usr/bin/env bash
# Name entry never loses a score, through vorplen-script in a real window with its kept
# files where vorplen keeps them. For each way the program can be ended during name
# entry (Esc, the window's close as a window manager asks for it on its close button or
# Alt+F4, SIGTERM, SIGINT and SIGHUP), in a home of its own: with nothing typed, then
# with a name typed, then with nothing typed again, `vorplen --scores` prints each score
# under "PLAYER", the name typed, and that name again (the last one engraved on this
# machine). And the gamepad's name entry engraves what the screen shows: d-pad up twice,
# A, d-pad down, A shows "BA" with the A being chosen apart from it (yellow, a caret
# under it) and the gamepad's buttons under "Enter to engrave", and Start engraves "BA".
#   e2e_name_entry.sh VORPLEN VORPLEN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"

PYTHONPATH=$here/support python3 - "$1" "$2" "$work" "$here/.." <<'PY'
import json, os, signal, subprocess, sys, time
from close_window import close_window
from screenshots import VIEW_UNITS, read_png, row_text, yellow

vorplen, driver, work, source = sys.argv[1:5]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)


def game_window():
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        if ' "Vorplen": ' in line:
            return int(line.split()[0], 16)
    return None


def environment(home):
    return dict(os.environ, XDG_DATA_HOME=os.path.join(home, "data"),
                XDG_CONFIG_HOME=os.path.join(home, "config"))


class Driver:
    """vorplen-script fed line by line, started as a terminal starts a program (SIGINT at
    its default, which a shell's background job would have ignored)."""

    def __init__(self, home, name):
        self.errors = os.path.join(work, name + ".err")
        self.process = subprocess.Popen(
            [driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=open(self.errors, "w"), text=True, env=environment(home),
            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))

    def say(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def dump(self):
        self.say("dump")
        for line in self.process.stdout:
            if line.startswith("{"):
                return json.loads(line)
        raise SystemExit(f"the driver ended early: {open(self.errors).read()[-2000:]}")

    # Frames, one at a time, until the game has ended (or 5 s have gone).
    def frames_until_it_ends(self):
        deadline = time.monotonic() + 5
        while self.process.poll() is None and time.monotonic() < deadline:
            try:
                self.say("advance 0.02")
            except BrokenPipeError:
                break
            time.sleep(0.05)

    def end(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.stdout.read()
        return self.process.wait(timeout=60)


def to_name_entry(game, seed, score):
    game.say("keep environment", f"seed {seed}", "frame", "advance 3.2", "key P press",
             "ticks 20", f"call AddScore {score}", "call EndGame", "ticks 105")


def signal_way(number):
    def send(game):
        game.process.send_signal(number)
        game.frames_until_it_ends()
    return send


def close_way(game):
    window = game_window()
    check(window is not None, "no game window to close")
    if window is not None:
        close_window(window)
    game.frames_until_it_ends()


def esc_way(game):
    game.say("key ESC press")


WAYS = [
    ("Esc", "ESCAPER", esc_way),
    ("window close", "CLOSER", close_way),
    ("SIGTERM", "TERMED", signal_way(signal.SIGTERM)),
    ("SIGINT", "INTERRUPTED", signal_way(signal.SIGINT)),
    ("SIGHUP", "HUNGUP", signal_way(signal.SIGHUP)),
]


def kept_rows(home):
    printed = subprocess.run([vorplen, "--scores"], capture_output=True, text=True,
                             env=environment(home))
    check(printed.returncode == 0 and printed.stderr == "",
          f"vorplen --scores: {printed.returncode} {printed.stderr}")
    rows = []
    for line in printed.stdout.splitlines():
        rank, score, *name = line.split(None, 2)
        rows.append((int(score), name[0] if name else ""))
    return rows


seed = 20
for way, typed_name, quit_game in WAYS:
    home = os.path.join(work, way.replace(" ", "-"))
    # Nothing typed on a machine that has engraved nothing; a name typed; nothing typed
    # again, where the machine has engraved that name.
    for score, typed, expected in ((100, "", "PLAYER"), (200, typed_name, typed_name),
                                   (300, "", typed_name)):
        what = f"{way}, {'typed ' + typed if typed else 'nothing typed'}"
        game = Driver(home, f"{way}-{score}")
        seed += 1
        to_name_entry(game, seed, score)
        if typed:
            game.say(f"type {typed}")
        state = game.dump()
        check(state["mode"] == 4 and state["nameBuffer"] == typed,
              f"{what}: not in name entry with '{typed}' ({state['mode']}, {state['nameBuffer']})")
        quit_game(game)
        status = game.end()
        check(status == 0, f"{what}: the driver ended with {status}: "
                           f"{open(game.errors).read()[-600:]}")
        rows = kept_rows(home)
        check((score, expected) in rows, f"{what}: {score} is not kept under {expected}: {rows}")
    print(f"{way}: the scores kept as PLAYER, {typed_name}, {typed_name}")

# The gamepad: up twice picks B, A adds it, down picks A, A adds it: "BA" is typed, and A
# is the character being chosen. Start engraves what shows in the name's colour.
home = os.path.join(work, "gamepad")
game = Driver(home, "gamepad")
shot = os.path.join(work, "gamepad.png")
game.say("keep environment", "seed 7", "frame", "advance 3.2", "pad plug", "frame",
         "pad start down", "pad start up", "ticks 20", "call AddScore 400", "call EndGame",
         "ticks 105")
for button in ("dpup", "dpup", "a", "dpdown", "a"):
    game.say(f"pad {button} down", f"pad {button} up")
game.say("advance 3.5", f"screenshot {shot}")
typed = game.dump()
game.say("pad start down", "pad start up", "frame")
engraved = game.dump()
check(game.end() == 0, f"the gamepad's game ended badly: {open(game.errors).read()[-600:]}")
check(typed["nameBuffer"] == "BA" and typed["nameCandidate"] == 0 and typed["padUsedLast"],
      f"typed {typed['nameBuffer']!r}, choosing {typed['nameCandidate']}")
check(engraved["mode"] == 0, "Start did not engrave")
check((400, "BA") in kept_rows(home), f"400 is not kept as BA: {kept_rows(home)}")

# The widths of texts, as the font's advances give them.
advance = {}
for line in open(os.path.join(source, "data", "glyph_table.inc")):
    if line.startswith("{"):
        values = [int(v) for v in line.strip("{},\n").split(",")]
        advance[values[0]] = values[7]


def width(text, size):
    return size * sum(advance[ord(c)] for c in text)


def extent(path, bottom, top, matches):
    """The leftmost and rightmost x (view units) of the pixels matches(r, g, b) takes
    between the heights bottom and top of the 800-unit view."""
    w, h, channels, rows = read_png(path)
    scale = w / VIEW_UNITS
    xs = [x for y in range(int(h / 2 - top * scale), int(h / 2 - bottom * scale))
          for x in range(w) if matches(*rows[y][x * channels:x * channels + 3])]
    if not xs:
        return None
    return (min(xs) - w / 2) / scale, (max(xs) - w / 2) / scale


name_left, name_size, slack = -32.0, 0.5, 3.0
name = extent(shot, 1, 9, row_text)
chosen = extent(shot, 1, 9, yellow)
caret = extent(shot, -18, -6, yellow)
check(name is not None and abs(name[0] - name_left) < slack + 4 and
      abs(name[1] - (name_left + width("BA", name_size))) < slack,
      f"the name's colour covers {name}, not the width of BA from {name_left}")
check(chosen is not None and chosen[0] > name_left + width("BA", name_size) - slack and
      chosen[1] < name_left + width("BAA", name_size) + slack,
      f"the A being chosen is not apart after BA: {chosen}")
check(caret is not None and chosen is not None and chosen[0] - slack < caret[0] and
      caret[1] < chosen[1] + slack, f"no caret under the A being chosen: {caret}")
for baseline, text in ((-50, "Enter to engrave"), (-90, "A to add, B to delete, Start to engrave")):
    line = extent(shot, baseline + 1, baseline + 7, row_text)
    check(line is not None and abs((line[1] - line[0]) - width(text, 0.34)) < 8,
          f"the line at {baseline} is {line}, not '{text}'")
print(f"the gamepad's name entry shows BA (x {name[0]:.0f} to {name[1]:.0f}) and the A "
      f"being chosen apart (to {chosen[1]:.0f}), and engraves BA")
sys.exit(1 if failures else 0)
PY
