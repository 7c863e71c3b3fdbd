#!/usr/bin/env python3
"""The layout on the driver's screenshots, where the boxes the game reports (`layout`)
say the pixels are, on a full screen of 2560 x 1080 and, resized (the game's view
shaped, and fitted into the screen), at 1920 x 1080 and 1024 x 768:
  - the enemy table shows all eight rows (each name and points line inked, each sprite
    drawn) and its footer, with a dark band between the last row and the footer;
  - the odometer shows 1,247,617 whole: seven inked digits, the two 1s alike, the two
    7s alike, and the digits that differ unlike;
  - a 32-character name being typed stays on the screen, whole: its line is inked from
    its first character to its last and nothing of it reaches the window's edges.

    layout_pictures.py VORPLEN_SCRIPT

Run it inside a display of 2560 x 1080 (scripts/virtual-display.sh), as e2e_layout.sh does.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from png_reader import read_png  # noqa: E402
from screen_tour import LONG_NAME, SCORE, tour  # noqa: E402

SCREEN = (2560, 1080)
# The window sizes each stop of the tour is pictured at.
SHOTS = {
    "enemy table": [SCREEN, (1920, 1080)],
    "play": [SCREEN],
    "name entry": [SCREEN, (1024, 768)],
}
INK = 110          # a channel above this is the screen's text or art, not its dark sky
LEAST_INK = 30     # pixels a line or a sprite has at the least
STRAY_INK = 6      # inked pixels a row of a band may hold and still be dark: a star or two
GLYPH_COLUMN = 3   # inked pixels a column of a line holds at the least where a letter is
DIGIT_ALIKE = 0.06   # the share of a digit's cell two pictures of one digit may differ in
DIGIT_UNLIKE = 0.08  # the least share two different digits differ in (0.11 seen)


class Picture:
    """The frame out of a screenshot: the view's shape fitted into the window, centred
    (a resize shapes the game's view; the window's pixels stay as they are)."""

    def __init__(self, path, width, height):
        image_width, image_height, self.rows = read_png(path)
        if image_width < width or image_height < height:
            raise SystemExit(f"the window is {image_width} x {image_height}, smaller than "
                             f"the {width} x {height} frame")
        self.left = (image_width - width) // 2
        self.top = image_height - (image_height - height) // 2 - height
        self.width, self.height = width, height

    def pixel(self, x, y):
        row = self.rows[self.top + y]
        x += self.left
        return row[3 * x:3 * x + 3]

    def inked(self, x, y):
        return max(self.pixel(x, y)) > INK

    def ink_in(self, box):
        left, top, right, bottom = clip(box, self.width, self.height)
        return sum(self.inked(x, y) for y in range(top, bottom) for x in range(left, right))


def clip(box, width, height):
    left, top, right, bottom = box
    return (max(0, int(left)), max(0, int(top)), min(width, int(right + 0.999)),
            min(height, int(bottom + 0.999)))


def find(layout, kind, label):
    found = [b for b in layout["boxes"] if b["kind"] == kind and b["label"].startswith(label)]
    return found[-1]["box"] if found else None


def check_enemy_table(picture, layout, dump):
    problems = []
    rows = [b for b in layout["boxes"] if b["kind"] in ("text", "sprite")
            and b["label"] not in ("P to play    O for options    Esc to quit", "Volume 4")]
    if len([b for b in rows if b["kind"] == "sprite"]) != 8 or len(rows) != 24:
        problems.append(f"{len(rows)} boxes of rows, not 8 sprites and 16 lines")
    for box in rows:
        if picture.ink_in(box["box"]) < LEAST_INK:
            problems.append(f"{box['kind']} '{box['label']}' is not drawn where it is laid out")
    footer = find(layout, "text", "P to play")
    if footer is None or picture.ink_in(footer) < LEAST_INK:
        return problems + ["the footer is not drawn"]
    last_row = max(b["box"][3] for b in rows)
    if not last_row < footer[1]:
        return problems + ["the footer is not below the rows"]
    left, top, right, bottom = clip((footer[0], last_row + 1, footer[2], footer[1] - 1),
                                    picture.width, picture.height)
    rows_of_ink = [sum(picture.inked(x, y) for x in range(left, right)) for y in range(top, bottom)]
    if not rows_of_ink or max(rows_of_ink) > STRAY_INK:
        problems.append("no dark band between the last row and the footer")
    return problems


def digit_mask(picture, cell):
    left, top, right, bottom = clip(cell, picture.width, picture.height)
    return [picture.inked(x, y) for y in range(top, bottom) for x in range(left, right)]


def check_odometer(picture, layout, dump):
    box = find(layout, "hud", "odometer")
    if box is None:
        return ["no odometer"]
    if dump["score"] != SCORE:
        return [f"the score is {dump['score']}"]
    digits = str(SCORE)
    width = (box[2] - box[0]) / len(digits)
    cells = [(box[0] + k * width, box[1], box[0] + (k + 1) * width, box[3])
             for k in range(len(digits))]
    masks = [digit_mask(picture, cell) for cell in cells]
    problems = []
    for k, mask in enumerate(masks):
        if sum(mask) < LEAST_INK:
            problems.append(f"digit {k + 1} of {len(digits)} is not drawn")
    if box[0] < 0:
        problems.append("the odometer's first digit is off the window")
    for i in range(len(digits)):
        for j in range(i + 1, len(digits)):
            size = min(len(masks[i]), len(masks[j]))
            differ = sum(a != b for a, b in zip(masks[i][:size], masks[j][:size])) / size
            if digits[i] == digits[j] and differ > DIGIT_ALIKE:
                problems.append(f"the two {digits[i]}s differ in {differ:.0%} of their cells")
            if digits[i] != digits[j] and differ < DIGIT_UNLIKE:
                problems.append(f"{digits[i]} and {digits[j]} look alike ({differ:.0%})")
    return problems


def check_name(picture, layout, dump):
    box = find(layout, "text", LONG_NAME)
    if box is None:
        return ["the name is not laid out"]
    left, top, right, bottom = clip(box, picture.width, picture.height)
    if box[0] < 1 or box[2] > picture.width - 1:
        return [f"the name's line {box} reaches past the window"]
    columns = [x for x in range(picture.width)
               if sum(picture.inked(x, y) for y in range(top, bottom)) >= GLYPH_COLUMN]
    problems = []
    if not columns or columns[0] > left + 4 or columns[-1] < right - 4:
        problems.append("the name is not inked from its first character to its last")
    if columns and (columns[0] == 0 or columns[-1] == picture.width - 1):
        problems.append("the name's line is cut by the window's edge")
    return problems


CHECKS = {"enemy table": check_enemy_table, "play": check_odometer, "name entry": check_name}


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with tempfile.TemporaryDirectory() as shots:
        taken = []

        def at(screen):
            lines = []
            for width, height in SHOTS.get(screen, []):
                name = f"{screen} {width}x{height}".replace(" ", "_")
                taken.append((screen, width, height, name))
                lines += [f"resize {width} {height}", "frame", "layout", "dump",
                          f"screenshot {shots}/{name}.png"]
            return lines + ([f"resize {SCREEN[0]} {SCREEN[1]}"] if screen in SHOTS else [])

        script = "\n".join(["fullscreen yes"] + tour(at)) + "\n"
        result = subprocess.run([sys.argv[1]], input=script, capture_output=True, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        if result.returncode != 0:
            raise SystemExit(f"the driver ended with {result.returncode}: {result.stderr[-2000:]}")
        records = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
        layouts = [r for r in records if "boxes" in r]
        dumps = [r for r in records if "mode" in r]
        failures = 0
        for (screen, width, height, name), layout, dump in zip(taken, layouts, dumps):
            picture = Picture(os.path.join(shots, f"{name}.png"), layout["width"],
                              layout["height"])
            problems = CHECKS[screen](picture, layout, dump)
            for problem in problems:
                print(f"FAIL {screen} at {width} x {height}: {problem}")
            failures += len(problems)
            if not problems:
                print(f"{screen} at {width} x {height}: as laid out")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
