#!/usr/bin/env python3
"""The layout of every screen on every window shape, from the boxes the game itself
reports (vorplen-script's `layout`: each text line, HUD part, the logo and the attract
sprites, as the drawing placed them). For each window size of the table and each stop
of the screen tour (tests/support/screen_tour.py):
  - every box lies inside the window;
  - no two boxes of text, messages, HUD parts, the logo, sprites or the room kept for
    the lines other screens add (a corner caption, one more centred line) overlap;
  - the status line and the centre message do not cover the ship;
  - what the screen must show is there (the enemy table's eight rows and their
    sprites, the footer, the odometer, the radar, the shield gauge, ...).
Then, from the dumps, the world view on each window covers at least what a 4:3 window
shows at the same zoom. A size is the game's window as the script gives it (`resize`):
the view takes its shape, and the frame is that shape fitted into the real window's
pixels, centred, so the boxes are measured in the frame the size has there.

    layout_table.py VORPLEN_SCRIPT

Run it inside a display (scripts/virtual-display.sh), as e2e_layout.sh does.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from screen_tour import LONG_NAME, WIDEST_NAME, tour  # noqa: E402

SIZES = [(1024, 768), (1272, 960), (1366, 768), (1440, 900), (1920, 1080), (2560, 1080),
         (3840, 2160), (900, 1200), (640, 480), (1600, 900), (1280, 1024), (3440, 1440),
         (768, 1024)]
HOME = (1272, 960)
SLACK = 0.5  # pixels a box may stand past an edge or into another by rounding alone

LAID_OUT = {"text", "message", "hud", "logo", "sprite", "reserved"}
ENEMY_NAMES = ["Caffeine Molecule", "Asterisks", "Cup", "Saucer", "Percolator",
               "Exploding Croissant", "Swelling Itching Sugar Cube", "Nook & Cranny"]
FOOTER = "P to play    O for options    Esc to quit"
# What each stop must show, as (kind, label) pairs; a label ending in "*" is a prefix.
MUST_SHOW = {
    "hall": [("text", "Hall of Gromble"), ("text", "#1"), ("logo", "logo"), ("text", FOOTER),
             ("text", "Volume 4")],
    "key help": [("text", "Hit P to Play"), ("text", "Esc to quit,  Q to end a game"),
                 ("text", FOOTER)],
    "enemy table": [("text", name) for name in ENEMY_NAMES] +
                   [("sprite", name) for name in ENEMY_NAMES] +
                   [("text", "  750 pts"), ("text", FOOTER), ("logo", "logo")],
    "credits": [("text", "Program, Graphics and Sound"), ("text", FOOTER)],
    "tagline": [("text", "from its appointed rounds."), ("sprite", "The Holy Teapot")],
    "options": [("text", "Options"), ("text", "volume"), ("text", "gamepad")],
    "play": [("hud", "odometer"), ("hud", "radar"), ("hud", "shield gauge"), ("text", "shield"),
             ("text", "level 12"), ("text", "pots x *"), ("message", "Test Message"),
             ("message", "Volume 4"), ("ship", "ship"), ("ship", "shield"),
             ("reserved", "Demo · Esc to stop"), ("reserved", "Quit? *")],
    "play with the debug lines": [("text", "fps: *"), ("text", "roll: *"), ("hud", "radar")],
    "play zoomed in": [("message", "Test Message"), ("message", "Volume 4"), ("ship", "ship")],
    "paused": [("text", "Paused"), ("text", "P to resume"), ("hud", "odometer")],
    "asked to quit": [("text", "Paused"), ("text", "Quit? Esc to quit, P to play on"),
                      ("hud", "odometer")],
    "asked to end": [("text", "End this game? Q again to end it"), ("text", "P to play on")],
    "play in a demo": [("text", "Demo · Esc to stop"), ("hud", "odometer"), ("ship", "ship")],
    "game over": [("message", "Game Over"), ("hud", "radar")],
    "name entry": [("text", LONG_NAME + "*"), ("text", "Enter to engrave"),
                   ("reserved", "A to add*"), ("reserved", "Demo · Esc to stop")],
    "name entry by the gamepad": [("text", LONG_NAME + "*"), ("text", "A"), ("text", "^"),
                                  ("text", "A to add, B to delete, Start to engrave")],
    "name entry, the widest name": [("text", WIDEST_NAME + "*"), ("text", "Enter to engrave")],
    "hall with the widest name": [("text", WIDEST_NAME), ("text", "Hall of Gromble")],
    "hall with replays": [("text", WIDEST_NAME), ("text", "* a replay: Up, Down and Enter to watch"),
                          ("text", "*"), ("text", ">")],
    "hall in a demo": [("text", "Demo · Esc to stop"), ("text", "Hall of Gromble")],
}


def stop_lines(screen):
    lines = []
    for width, height in SIZES:
        lines += [f"resize {width} {height}", "frame", "layout", "dump"]
    return lines


def matches(box, kind, label):
    if box["kind"] != kind:
        return False
    if label.endswith("*"):
        return box["label"].startswith(label[:-1])
    return box["label"] == label


def overlap(a, b):
    """How far two boxes reach into each other, in pixels (0 or less: apart)."""
    return min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])


def fitted(window_width, window_height, shape_width, shape_height):
    """The frame a view of that shape takes in a window of that many pixels: as large as
    it fits."""
    width, height = window_width, window_width * shape_height // shape_width
    if height > window_height:
        width, height = window_height * shape_width // shape_height, window_height
    return max(width, 1), max(height, 1)


def check_layout(screen, layout):
    w, h = layout["width"], layout["height"]
    boxes = layout["boxes"]
    problems = []
    for box in boxes:
        if box["kind"] == "world":
            continue
        left, top, right, bottom = box["box"]
        if left < -SLACK or top < -SLACK or right > w + SLACK or bottom > h + SLACK:
            problems.append(f"{box['kind']} '{box['label']}' {fmt(box)} leaves the window")
    laid = [b for b in boxes if b["kind"] in LAID_OUT]
    for i, a in enumerate(laid):
        for b in laid[i + 1:]:
            dx, dy = overlap(a["box"], b["box"])
            if dx > SLACK and dy > SLACK:
                problems.append(f"{a['kind']} '{a['label']}' {fmt(a)} overlaps "
                                f"{b['kind']} '{b['label']}' {fmt(b)}")
    for message in (b for b in boxes if b["kind"] == "message"):
        for ship in (b for b in boxes if b["kind"] == "ship"):
            dx, dy = overlap(message["box"], ship["box"])
            if dx > SLACK and dy > SLACK:
                problems.append(f"'{message['label']}' covers the {ship['label']}")
    for kind, label in MUST_SHOW[screen]:
        if not any(matches(b, kind, label) for b in boxes):
            problems.append(f"no {kind} '{label}'")
    return problems


def fmt(box):
    return "[" + ", ".join(f"{v:.0f}" for v in box["box"]) + "]"


def check_views(views):
    """At each zoom the view of every window holds the 4:3 view of that zoom (and, on
    a wider window, all the width and more than the area of the home window's)."""
    problems = []
    for (zoom, size), (half_w, half_h) in sorted(views.items()):
        if half_w < zoom / 2 * 0.9999 or half_h < zoom * 0.375 * 0.9999:
            problems.append(f"{size[0]} x {size[1]} at zoom {zoom:.1f} shows "
                            f"{2 * half_w:.1f} x {2 * half_h:.1f}, less than 4:3")
        home = views.get((zoom, HOME))
        if home and size[0] * 3 > size[1] * 4:
            if half_w < home[0] * 0.9999 or half_w * half_h < home[0] * home[1] * 0.9999:
                problems.append(f"{size[0]} x {size[1]} at zoom {zoom:.1f} shows less than "
                                f"{HOME[0]} x {HOME[1]}")
    return problems


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    stops = []

    def at(screen):
        stops.append(screen)
        return stop_lines(screen)

    script = "\n".join(tour(at)) + "\n"
    result = subprocess.run([sys.argv[1], "--no-pixels"], input=script, capture_output=True,
                            text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    if result.returncode != 0:
        raise SystemExit(f"the driver ended with {result.returncode}: {result.stderr[-2000:]}")
    records = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    layouts = [r for r in records if "boxes" in r]
    # The driver writes each byte outside ASCII as an escape of its own: the labels'
    # UTF-8 ("Demo · Esc to stop") comes back whole from their bytes.
    for layout in layouts:
        for box in layout["boxes"]:
            box["label"] = box["label"].encode("latin-1").decode("utf-8", "replace")
    dumps = [r for r in records if "mode" in r]
    expected = len(stops) * len(SIZES)
    if len(layouts) != expected or len(dumps) != expected:
        raise SystemExit(f"{len(layouts)} layouts and {len(dumps)} dumps, not {expected} each")
    failures = 0
    views = {}
    for index, (layout, dump) in enumerate(zip(layouts, dumps)):
        screen = stops[index // len(SIZES)]
        size = SIZES[index % len(SIZES)]
        frame = fitted(dump["windowWidth"], dump["windowHeight"], *size)
        if (layout["width"], layout["height"]) != frame:
            print(f"FAIL {screen} at {size[0]} x {size[1]}: the frame is "
                  f"{layout['width']} x {layout['height']}, not {frame[0]} x {frame[1]}")
            failures += 1
            continue
        views[(round(dump["vw"], 3), size)] = (dump["vwHalf"], dump["vhHalf"])
        problems = check_layout(screen, layout)
        for problem in problems:
            print(f"FAIL {screen} at {size[0]} x {size[1]}: {problem}")
        failures += len(problems)
    for problem in check_views(views):
        print(f"FAIL {problem}")
        failures += 1
    zooms = sorted({zoom for zoom, _ in views})
    print(f"{len(stops)} screens at {len(SIZES)} window sizes, views at zooms "
          f"{', '.join(f'{z:g}' for z in zooms)}: "
          + ("all laid out" if failures == 0 else f"{failures} problems"))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
