#!/usr/bin/env python3
"""The recorded replays: scripted games whose observable report (vorplen-script's
`report`: the mode, score, ships, level, power-ups, shield, view, messages, the Hall
of Gromble, every live sprite's class, place and heading, and the sounds) must stay the
same, line for line, whatever is reorganised underneath. Each replay is a script made
by a scenario generator, with a report at regular points; its recording is plain text
in expected/NAME.txt.

    replays.py check NAME VORPLEN_SCRIPT [--drawn] [--still]
        runs one replay and compares its reports with the recording. It runs without
        pixels (vorplen-script --no-pixels) unless --drawn: the game is the same, only
        the pictures and the sparks go. --still turns smooth motion off after the
        first frame: drawing between ticks changes nothing of the game, so the reports
        are the recording's all the same.
    replays.py record VORPLEN_SCRIPT [NAME...]
        runs the replays (all when none is named) as the game plays them, drawn, and
        writes their recordings anew
    replays.py names
        prints the replays' names

Recording anew is for a deliberate change of behaviour, and its commit says which.
Run it inside a display (scripts/virtual-display.sh), as the tests do.
"""
import difflib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(os.path.dirname(HERE), "scenarios")
DEMOS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data", "demos")
DEMO_REPORT_EVERY = 60
SOAK_TICKS = 6000
SOAK_REPORT_EVERY = 100
DIFF_CONTEXT = 4
DIFF_MOST_LINES = 60


def script_lines(command):
    return subprocess.run([sys.executable] + command, check=True, capture_output=True,
                          text=True).stdout.splitlines()


def reported(lines):
    """The generators ask for a `dump` and the `sounds` where the recording looks; a
    report, which holds the sounds too, takes the place of each pair."""
    out = []
    for line in lines:
        word = line.split()[:1]
        if word == ["sounds"]:
            continue
        out.append("report" if word == ["dump"] else line)
    return out


def soak_lines():
    """The soak's checks stay; a report follows every so many ticks."""
    out = []
    ticks = 0
    for line in script_lines([os.path.join(SCENARIOS, "soak.py"), "2024", str(SOAK_TICKS)]):
        out.append(line)
        if line.strip() == "ticks 1":
            ticks += 1
            if ticks % SOAK_REPORT_EVERY == 0:
                out.append("report")
    return reported(out)


def demo_lines(name):
    """A demo of the game's own, with a report after every so many frames and before the
    Esc that ends it. A run of frames (`advance STEP COUNT`) is split where a report
    falls in it: the same frames, at the same steps."""
    with open(os.path.join(DEMOS, f"{name}.vps")) as f:
        lines = f.read().splitlines()
    out = []
    frames = 0
    for line in lines:
        if line.startswith("key ESC"):
            out.append("report")
        words = line.split()
        if words[:1] != ["advance"]:
            out.append(line)
            continue
        left = int(words[2]) if len(words) > 2 else 1
        while left > 0:
            take = min(left, DEMO_REPORT_EVERY - frames % DEMO_REPORT_EVERY)
            out.append(f"advance {words[1]} {take}" if take > 1 else f"advance {words[1]}")
            frames += take
            left -= take
            if frames % DEMO_REPORT_EVERY == 0:
                out.append("report")
    return reported(out + ["report"])


REPLAYS = {
    "full_game": lambda: reported(script_lines([os.path.join(SCENARIOS, "full_game.py")])),
    "soak": soak_lines,
    "enemies_3": lambda: reported(script_lines([os.path.join(HERE, "enemies.py"), "3"])),
    "enemies_17": lambda: reported(script_lines([os.path.join(HERE, "enemies.py"), "17"])),
    "demo_calm": lambda: demo_lines("calm"),
    "demo_busy": lambda: demo_lines("busy"),
}


def smooth_motion_off(lines):
    """The setting goes off once the first frame has opened the window."""
    first_frame = next(i for i, line in enumerate(lines)
                       if line.split()[:1] in (["frame"], ["advance"]))
    return lines[:first_frame + 1] + ["set smoothMotion false"] + lines[first_frame + 1:]


def reports_only(output):
    """The report blocks of the driver's output, from each `report N` to its `sounds`
    line; what else the script prints (the slot of a spawned sprite) is left out."""
    kept = []
    inside = False
    for line in output.splitlines():
        word = line.split(" ", 1)[0]
        if word == "report":
            inside = True
        if inside:
            kept.append(line)
        if word == "sounds":
            inside = False
    return kept


def run(driver, lines, pixels):
    with tempfile.NamedTemporaryFile("w", suffix=".vps", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    command = [driver] + ([] if pixels else ["--no-pixels"]) + [script.name]
    try:
        result = subprocess.run(command, capture_output=True, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    finally:
        os.unlink(script.name)
    if result.returncode != 0:
        raise SystemExit(f"the driver ended with {result.returncode}:\n{result.stderr[-2000:]}")
    return reports_only(result.stdout)


def expected_path(name):
    return os.path.join(HERE, "expected", f"{name}.txt")


def report_number(lines, index):
    """The `report N` line the line at index belongs to."""
    for line in reversed(lines[:index + 1]):
        if line.startswith("report "):
            return line
    return "before the first report"


def check(name, got):
    with open(expected_path(name)) as f:
        want = f.read().splitlines()
    if got == want:
        print(f"{name}: same as recorded ({len(want)} lines)")
        return True
    first = next((i for i, (g, w) in enumerate(zip(got, want)) if g != w),
                 min(len(got), len(want)))
    print(f"{name}: line {first + 1} ({report_number(want, first)}) differs from the "
          f"recording ({len(got)} lines where the recording has {len(want)}):")
    diff = list(difflib.unified_diff(want, got, "recorded", "now", n=DIFF_CONTEXT, lineterm=""))
    for line in diff[:DIFF_MOST_LINES]:
        print(line)
    if len(diff) > DIFF_MOST_LINES:
        print(f"... and {len(diff) - DIFF_MOST_LINES} more lines of difference")
    return False


def main():
    args = sys.argv[1:]
    if args[:1] == ["names"] and len(args) == 1:
        print("\n".join(REPLAYS))
        return
    if args[:1] == ["check"] and len(args) >= 3 and args[1] in REPLAYS and \
            set(args[3:]) <= {"--drawn", "--still"}:
        name, driver = args[1], args[2]
        lines = REPLAYS[name]()
        if "--still" in args:
            lines = smooth_motion_off(lines)
        sys.exit(0 if check(name, run(driver, lines, "--drawn" in args)) else 1)
    if args[:1] == ["record"] and len(args) >= 2 and set(args[2:]) <= set(REPLAYS):
        for name in args[2:] or REPLAYS:
            got = run(args[1], REPLAYS[name](), pixels=True)
            with open(expected_path(name), "w") as f:
                f.write("\n".join(got) + "\n")
            print(f"{name}: recorded {len(got)} lines")
        return
    raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
