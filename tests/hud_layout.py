#!/usr/bin/env python3
"""The play HUD's top right on the driver's screenshots: the score digits stand at the
top right edge and "level N" and "pots x N" beneath them, with dark rows between, in a
window, after F1 to full screen and back, and after resizes to 480 x 960 and
1600 x 900. The HUD holds at least 800 x 600 units on every window, by the smaller of
its width and height, and its top right keeps to the window's right edge. A resize
shapes the game's view; the drawing fits that shape into the window, centred, and the
HUD is looked for there.

    hud_layout.py VORPLEN_SCRIPT

Run it inside a display at least 1920 x 1200 (scripts/virtual-display.sh), as e2e_hud_layout.sh does.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from png_reader import read_png  # noqa: E402

HUD_WIDTH = 800.0       # HUD units a window holds at least across,
HUD_HEIGHT = 600.0      # and at least up (a 4:3 window holds exactly these)
# HUD x measured from the right edge of a 4:3 HUD (400): the top right keeps to the
# right edge of every window.
RIGHT_EDGE = 400.0
DIGITS_LEFT = 184.0     # HUD x of the first digit's left edge
DIGITS_RIGHT = 381.0    # HUD x of the last digit's right edge
REGION_LEFT = 120.0     # the part of the HUD looked at: x from here to the right edge,
REGION_DEPTH = 100.0    # and this deep from the top
TOP_SLACK = 8.0         # HUD units the digits' ink may start below the top edge
DIGIT_INK_HEIGHT = 20.0  # HUD units the digits' ink is at least tall when whole
LEVEL_X = (195.0, 310.0)  # where "level N" lies
POTS_X = (310.0, 400.0)   # where "pots x N" lies

SCRIPT = """seed 4
frame
set backgroundKind 1
key F1 press
key F1 press
key P press
set drifterCap 0
set swarmChance 2147483647
set pickupChance 2147483647
set specialChance 2147483647
set score 123456
set lastSeenScore 123456
call SetScoreDisplay 0 123456
set level 12
ticks 60
screenshot {dir}/windowed.png
dump
key F1 press
ticks 2
screenshot {dir}/full-screen.png
dump
key F1 press
ticks 2
screenshot {dir}/windowed-again.png
dump
resize 480 960
ticks 2
screenshot {dir}/480x960.png
dump
resize 1600 900
ticks 2
screenshot {dir}/1600x900.png
dump
"""
SHOTS = ["windowed", "full-screen", "windowed-again", "480x960", "1600x900"]


def inked(pixel):
    return max(pixel) > 70


def text_coloured(pixel):
    """The HUD lines' cyan; the digits are dimmer and bluer or redder."""
    return pixel[1] > 180 and pixel[2] > 180


def drawing_area(window_width, window_height, shape_width, shape_height):
    """Where the game draws its view of that shape in a window of that size: as large as
    it fits, centred; (left, top, width, height) in the window's pixels, top row first."""
    width, height = window_width, window_width * shape_height // shape_width
    if height > window_height:
        width, height = window_height * shape_width // shape_height, window_height
    left = (window_width - width) // 2
    bottom = (window_height - height) // 2
    return left, window_height - bottom - height, width, height


def check_shot(path, dump):
    """The reasons the shot's HUD is out of place, if any."""
    width, height, rows = read_png(path)
    left_edge, top, w, h = drawing_area(width, height, int(dump["viewportWidth"]),
                                        int(dump["viewportHeight"]))
    scale = min(w / HUD_WIDTH, h / HUD_HEIGHT)  # pixels a HUD unit

    def column(x):
        return left_edge + int(w - (RIGHT_EDGE - x) * scale)

    def pixel(r, c):
        line = rows[r]
        return line[3 * c:3 * c + 3]

    left, right = column(REGION_LEFT), min(left_edge + w, width)
    depth = int(REGION_DEPTH * scale)
    bands, current = [], None
    for r in range(top, top + depth):
        ink = any(inked(pixel(r, c)) for c in range(left, right))
        if ink and current is None:
            current = [r, r]
        elif ink:
            current[1] = r
        elif current is not None:
            bands.append(current)
            current = None
    if current is not None:
        bands.append(current)
    if len(bands) < 2:
        return [f"{len(bands)} bands of ink at the top right, not the digits and the lines"]
    (digit_top, digit_bottom), (line_top, line_bottom) = bands[0], bands[1]
    problems = []
    if digit_top - top > TOP_SLACK * scale:
        problems.append(f"the digits start {(digit_top - top) / scale:.0f} units below the top")
    if digit_bottom - digit_top < DIGIT_INK_HEIGHT * scale:
        problems.append("the digits are cut off at the top")
    digit_columns = [c for r in range(digit_top, digit_bottom + 1)
                     for c in range(left, right) if inked(pixel(r, c))]
    if min(digit_columns) < column(DIGITS_LEFT) - 2 or max(digit_columns) > column(DIGITS_RIGHT) + 2:
        problems.append("the top band is not the row of digits at the right")
    if any(text_coloured(pixel(r, c)) for r in range(digit_top, digit_bottom + 1)
           for c in range(left, right)):
        problems.append("the lines' text reaches into the digits")
    for name, (x0, x1) in (("level", LEVEL_X), ("pots", POTS_X)):
        if not any(text_coloured(pixel(r, c)) for r in range(line_top, line_bottom + 1)
                   for c in range(column(x0), min(column(x1), right))):
            problems.append(f"no '{name}' line beneath the digits")
    return problems


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    driver = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as shots:
        result = subprocess.run([driver], input=SCRIPT.format(dir=shots), capture_output=True,
                                text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        if result.returncode != 0:
            raise SystemExit(f"the driver ended with {result.returncode}: {result.stderr[-2000:]}")
        dumps = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
        for name, dump in zip(SHOTS, dumps):
            problems = check_shot(os.path.join(shots, f"{name}.png"), dump)
            for problem in problems:
                print(f"FAIL {name}: {problem}")
            failures += len(problems)
            if not problems:
                print(f"{name}: digits at the top right, the two lines beneath them")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
