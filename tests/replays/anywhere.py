#!/usr/bin/env python3
"""A recording replays the same game anywhere: the game's own demos, and a game recorded
through vorplen-script at 30, 60 and 144 frames a second that uses every kind of event
the recorder writes (keys, gamepads plugged in, pressed, moved and taken away in two
slots with a control bound anew, the keyboard's focus lost and gained, a resize, a
minimise and a restore, F1 there and back, the window's close), each replayed on
desktops of 1024 x 768, 1280 x 1024, 1920 x 1080, 2560 x 1080 and 3840 x 2160, in
full screen and in a window, with smooth motion on and off, give byte for byte the same
reports and sound lists (and so do the recorded games drawn, pixels and all, on each
desktop).

    anywhere.py VORPLEN_SCRIPT

Each desktop is a virtual display of its own (scripts/virtual-display.sh); the
recordings are made in the first.
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DISPLAY_SCRIPT = os.path.join(ROOT, "scripts", "virtual-display.sh")
DEMOS = os.path.join(ROOT, "data", "demos")
DESKTOPS = [(1024, 768), (1280, 1024), (1920, 1080), (2560, 1080), (3840, 2160)]
RATES = [30, 60, 144]
REPORT_EVERY = 40  # frame lines between two reports
PARALLEL = 8


def seconds(hz, s):
    return f"refresh {hz} {int(hz * s)}"


def every_event_game(recording, hz):
    """A game that uses every kind of event a recording holds, recorded into `recording`:
    keys, a gamepad's bindings, two gamepads in their slots, focus, resize, minimise and
    the window's close."""
    lines = [
        f"record {recording}", "seed 21", "set padBindings fire = A or d-pad up",
        seconds(hz, 1.5), "key P press", seconds(hz, 4),
        "key SPACE down", "key LEFT down", seconds(hz, 1.5),
        "pad plug", seconds(hz, 0.3), "pad a down", "pad leftx 1", seconds(hz, 0.8),
        "pad a up", "pad leftx 0", "pad righttrigger 1", seconds(hz, 0.5),
        "pad righttrigger 0", "pad leftx -1", seconds(hz, 0.5), "pad leftx 0",
        "pad dpup down", seconds(hz, 0.3), "pad dpup up",
        "pad plug", seconds(hz, 0.3), "pad 2 a down", "pad 2 leftx 1", seconds(hz, 0.5),
        "pad 2 a up", "pad 2 leftx 0", "pad 2 unplug", seconds(hz, 0.3),
        "pad start down", "pad start up", seconds(hz, 0.5), "pad start down", "pad start up",
        seconds(hz, 0.5),
        "focus lost", seconds(hz, 0.5), "focus gained", "key P press", seconds(hz, 1),
        "resize 900 700", seconds(hz, 1), "minimise", seconds(hz, 0.5), "restore",
        seconds(hz, 1), "key F1 press", seconds(hz, 0.5), "key F1 press", seconds(hz, 1),
        "pad unplug", seconds(hz, 0.3), "key P press", "key RIGHT down", "key LEFT up",
        seconds(hz, 2), "key SPACE up", "key RIGHT up", seconds(hz, 0.5), "close",
    ]
    return "\n".join(lines) + "\n"


def with_reports(lines):
    """A report after every so many frame lines, and before the line that ends it."""
    out = []
    frames = 0
    for line in lines:
        word = line.split()[:1]
        if line.startswith(("close", "key ESC")):
            out.append("report")
        out.append(line)
        if word in (["advance"], ["frame"]):
            frames += 1
            if frames % REPORT_EVERY == 0:
                out.append("report")
    return out + ["report"]


def variant(lines, fullscreen, smooth):
    """The replay as another machine would run it: its start-up answer and smooth motion
    (turned off once the first frame has run)."""
    out = []
    off_done = smooth
    for line in lines:
        if line.split()[:1] == ["fullscreen"]:
            line = f"fullscreen {'yes' if fullscreen else 'no'}"
        out.append(line)
        if not off_done and line.split()[:1] in (["advance"], ["frame"]):
            out.append("set smoothMotion false")
            off_done = True
    return out


def run_driver(driver, text, pixels):
    with tempfile.NamedTemporaryFile("w", suffix=".vps", delete=False) as script:
        script.write(text)
    try:
        command = [driver] + ([] if pixels else ["--no-pixels"]) + [script.name]
        result = subprocess.run(command, capture_output=True, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    finally:
        os.unlink(script.name)
    if result.returncode != 0:
        return f"exit {result.returncode}: {result.stderr[-600:]}"
    return result.stdout


def run_inside(driver, work):
    """In one display: every case of work/cases, its output beside it."""
    cases = sorted(name[:-4] for name in os.listdir(work) if name.endswith(".vps"))

    def one(name):
        with open(os.path.join(work, name + ".vps")) as f:
            text = f.read()
        out = run_driver(driver, text, pixels=name.endswith("-drawn"))
        with open(os.path.join(work, name + ".out"), "w") as f:
            f.write(out)

    with ThreadPoolExecutor(PARALLEL) as pool:
        list(pool.map(one, cases))


def record_games(driver, work):
    games = {}
    for hz in RATES:
        recording = os.path.join(work, f"game-{hz}.rec")
        out = run_driver(driver, every_event_game(recording, hz), pixels=False)
        if out.startswith("exit "):
            raise SystemExit(f"recording the game at {hz} Hz: {out}")
        with open(recording) as f:
            games[f"game-{hz}"] = f.read().splitlines()
    for name in ("calm", "busy"):
        with open(os.path.join(DEMOS, f"{name}.vps")) as f:
            games[f"demo-{name}"] = f.read().splitlines()
    return games


def write_cases(games, folder):
    os.makedirs(folder, exist_ok=True)
    for name, lines in games.items():
        reported = with_reports(lines)
        for fullscreen in (False, True):
            for smooth in (True, False):
                case = f"{name}-{'full' if fullscreen else 'window'}-{'smooth' if smooth else 'still'}"
                with open(os.path.join(folder, case + ".vps"), "w") as f:
                    f.write("\n".join(variant(reported, fullscreen, smooth)) + "\n")
        if name.startswith("game-60"):
            with open(os.path.join(folder, name + "-drawn.vps"), "w") as f:
                f.write("\n".join(reported) + "\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        run_inside(sys.argv[2], sys.argv[3])
        return
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    driver = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        games = record_games(driver, work)
        kinds = {line.split()[0] for lines in games.values() for line in lines if line.strip()}
        for kind in ("key", "pad", "focus", "resize", "minimise", "restore", "close"):
            if kind not in kinds:
                raise SystemExit(f"the recorded games hold no '{kind}' line")
        held = {line for lines in games.values() for line in lines}
        for line in ("set padBindings fire = A or d-pad up", "pad 2 a down", "pad 2 unplug"):
            if line not in held:
                raise SystemExit(f"the recorded games hold no '{line}': a second gamepad and "
                                 "its bindings go unrecorded")
        outputs = {}
        for width, height in DESKTOPS:
            folder = os.path.join(work, f"{width}x{height}")
            write_cases(games, folder)
            subprocess.run([DISPLAY_SCRIPT, "-s", f"-screen 0 {width}x{height}x24", sys.executable,
                            os.path.abspath(__file__), "--inside", driver, folder], check=True)
            for name in os.listdir(folder):
                if name.endswith(".out"):
                    with open(os.path.join(folder, name)) as f:
                        outputs[(f"{width}x{height}", name[:-4])] = f.read()
        failures = 0
        references = {}
        for (desktop, case), out in sorted(outputs.items()):
            game = case.split("-window")[0].split("-full")[0].split("-drawn")[0]
            if out.startswith("exit ") or out.count("report ") < 2:
                print(f"FAIL {desktop} {case}: {out[:600]}")
                failures += 1
                continue
            reference = references.setdefault(game, (desktop, case, out))
            if out != reference[2]:
                first = next(i for i, (a, b) in enumerate(zip(out.splitlines() + [""],
                                                              reference[2].splitlines() + [""]))
                             if a != b)
                print(f"FAIL {desktop} {case}: line {first + 1} differs from {reference[0]} "
                      f"{reference[1]}: {out.splitlines()[first:first + 1]} against "
                      f"{reference[2].splitlines()[first:first + 1]}")
                failures += 1
        for game, (_, _, out) in sorted(references.items()):
            runs = sum(1 for (_, case) in outputs if case.startswith(game + "-"))
            print(f"{game}: {runs} runs, {out.count('report ')} reports each, all the same")
        sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
