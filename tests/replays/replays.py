#!/usr/bin/env python3
"""The recorded replays: scripted games whose every dump and sound list must stay the
same, byte for byte, whatever is reorganised underneath. Each replay is a script made
by a scenario generator, with a dump and the sounds written at regular points; its
recorded output lives in expected/NAME.out.gz.

    replays.py check VORPLEN_SCRIPT    runs every replay and compares it with its recording
    replays.py check-still VORPLEN_SCRIPT
                                       the same with smooth motion off: drawing between
                                       ticks changes nothing of the game, so the output
                                       is the recording's but for that setting itself
    replays.py record VORPLEN_SCRIPT   runs every replay and writes its recording anew

Recording anew is for a deliberate change of behaviour, and its commit says which.
Run it inside a display (scripts/virtual-display.sh), as the tests do.
"""
import gzip
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(os.path.dirname(HERE), "scenarios")
DEMOS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data", "demos")
DEMO_RECORD_EVERY = 60
SOAK_TICKS = 6000
SOAK_RECORD_EVERY = 100


def script_lines(command):
    return subprocess.run([sys.executable] + command, check=True, capture_output=True,
                          text=True).stdout.splitlines()


def with_sounds(lines):
    """Every dump is followed by the sounds asked for since the last one."""
    out = []
    for line in lines:
        out.append(line)
        if line.strip() == "dump":
            out.append("sounds")
    return out


def recorded_soak(lines):
    """The soak's checks stay; a dump and the sounds follow every so many ticks."""
    out = []
    ticks = 0
    for line in lines:
        out.append(line)
        if line.strip() == "ticks 1":
            ticks += 1
            if ticks % SOAK_RECORD_EVERY == 0:
                out += ["dump", "sounds"]
    return with_sounds(out) if out[-1] == "dump" else out


def demo_lines(name):
    """A demo of the game's own, with a dump and the sounds after every so many frame
    lines and before the Esc that ends it."""
    with open(os.path.join(DEMOS, f"{name}.vps")) as f:
        lines = f.read().splitlines()
    out = []
    frames = 0
    for line in lines:
        if line.startswith("key ESC"):
            out += ["dump", "sounds"]
        out.append(line)
        if line.split()[:1] == ["advance"]:
            frames += 1
            if frames % DEMO_RECORD_EVERY == 0:
                out += ["dump", "sounds"]
    return out + ["dump", "sounds"]


REPLAYS = {
    "full_game": lambda: with_sounds(script_lines([os.path.join(SCENARIOS, "full_game.py")])),
    "soak": lambda: recorded_soak(
        script_lines([os.path.join(SCENARIOS, "soak.py"), "2024", str(SOAK_TICKS)])),
    "enemies_3": lambda: script_lines([os.path.join(HERE, "enemies.py"), "3"]),
    "enemies_17": lambda: script_lines([os.path.join(HERE, "enemies.py"), "17"]),
    "demo_calm": lambda: demo_lines("calm"),
    "demo_busy": lambda: demo_lines("busy"),
}


SMOOTH_ON = '"smoothMotion":true'
SMOOTH_OFF = '"smoothMotion":false'


def smooth_motion_off(lines):
    """The setting goes off once the first frame has opened the window (opening it
    earlier would seed the starfield from the random source before the script's seed)."""
    first_frame = next(i for i, line in enumerate(lines)
                       if line.split()[:1] in (["frame"], ["advance"]))
    return lines[:first_frame + 1] + ["set smoothMotion false"] + lines[first_frame + 1:]


def run(driver, lines):
    with tempfile.NamedTemporaryFile("w", suffix=".vps", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    try:
        result = subprocess.run([driver, script.name], capture_output=True, text=True,
                                env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    finally:
        os.unlink(script.name)
    if result.returncode != 0:
        raise SystemExit(f"the driver ended with {result.returncode}:\n{result.stderr[-2000:]}")
    return result.stdout


def describe_difference(got, want):
    """Names the fields in which two dump lines differ."""
    try:
        a, b = json.loads(got), json.loads(want)
    except (ValueError, TypeError):
        return f"  got:  {got[:300]}\n  want: {want[:300]}"
    notes = []
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key == "sprites" or a.get(key) == b.get(key):
                continue
            notes.append(f"  {key}: got {a.get(key)!r}, want {b.get(key)!r}")
        sa, sb = a.get("sprites", []), b.get("sprites", [])
        if len(sa) != len(sb):
            notes.append(f"  sprites: got {len(sa)}, want {len(sb)}")
        for x, y in zip(sa, sb):
            if x != y:
                fields = [k for k in y if x.get(k) != y.get(k)]
                notes.append(f"  sprite slot {y.get('slot')}: " +
                             ", ".join(f"{k} got {x.get(k)!r} want {y.get(k)!r}" for k in fields))
                break
    else:
        notes.append(f"  got:  {got[:300]}\n  want: {want[:300]}")
    return "\n".join(notes[:20])


def check(name, output):
    with gzip.open(os.path.join(HERE, "expected", f"{name}.out.gz"), "rt") as f:
        want = f.read()
    if output == want:
        print(f"{name}: same as recorded ({len(want.splitlines())} lines)")
        return True
    got_lines, want_lines = output.splitlines(), want.splitlines()
    for i, (g, w) in enumerate(zip(got_lines, want_lines)):
        if g != w:
            print(f"{name}: line {i + 1} differs from the recording:\n" +
                  describe_difference(g, w))
            return False
    print(f"{name}: {len(got_lines)} lines where the recording has {len(want_lines)}")
    return False


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "check-still", "record"):
        raise SystemExit(__doc__)
    mode, driver = sys.argv[1], sys.argv[2]
    ok = True
    for name, make in REPLAYS.items():
        if mode == "check-still":
            output = run(driver, smooth_motion_off(make())).replace(SMOOTH_OFF, SMOOTH_ON)
        else:
            output = run(driver, make())
        if mode == "record":
            path = os.path.join(HERE, "expected", f"{name}.out.gz")
            with gzip.GzipFile(path, "wb", mtime=0) as f:
                f.write(output.encode())
            print(f"{name}: recorded {len(output.splitlines())} lines")
        else:
            ok = check(name, output) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
