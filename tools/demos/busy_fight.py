#!/usr/bin/env python3
"""Plays the busy demo's fight through vorplen-script and has the game record it.

The game starts on P, and from then on every move is a key, as a player at the
keyboard would press it: the player turns toward the nearest enemy with a lead on its
motion, fires when a shot would hit, raises the shield when something comes close,
stops dead when it drifts, and brings in enemies with R while few are about. It plays
its way to level 2, where the director brings toasters and mixers too, and fights
there for FIGHT_TICKS ticks (450 unless told). Frames come a refresh of a 50 Hz display
apart. The player reads the world from dumps; the recording keeps only what a
recording of the game holds (the keys and the frames), without the line naming the
game that made it: the game plays its own demos as they are. With seed 33 (the
default) level 2 comes after about 2700 ticks of play.

    busy_fight.py VORPLEN_SCRIPT RECORDING [SEED] [FIGHT_TICKS]
    (env CLIMB: R while fewer enemies than this on the way to level 2; MOST: the ticks
    a game may take in all before it is given up; HZ: the display's refresh)

Run it inside a display of 1280 x 1024 (scripts/virtual-display.sh), whose window the
demo's view takes its shape from.
"""
import json
import math
import re
import os
import subprocess
import sys
import tempfile

ENEMIES = set(range(3, 25)) - {20}  # the drifters and the aimers, but a muffin popping
AIMERS_FROM = 15
ENEMY_SHOT = 26
PICKUPS = {28, 29}  # a pick-up, the big puff pick-up
PICKUP_REACH = 1200.0  # the player flies to a pick-up this near
SAFE_TO_FLY = 220.0    # when nothing comes nearer than this
WORLD_W, WORLD_H = 3840.0, 1920.0
HEADING_DEGREES = 11.25
SHOT_SPEED = 8.0
SHOT_RANGE = 270.0
CALL_IN_BELOW = 18  # R while fewer aimers than this are alive, at level 2
# On the way there, R while fewer enemies of any kind than this are alive (R brings
# aimers, toasters and mixers at any level, and too many of them end the game early).
CLIMB_CALL_IN_BELOW = int(os.environ.get("CLIMB", "10"))
CALL_IN_EVERY = 4   # ticks between two R presses at most
SHIELD_WITHIN = 100.0
FIGHT_LEVEL = 2     # the fight the demo is for: toasters and mixers come from here
MOST_TICKS = int(os.environ.get("MOST", "20000"))  # a game that takes longer to get there is given up
# The display's refresh rate. At 50 Hz a frame is 20 ms, which the recording writes as
# one run of frames between two key lines; at 60 Hz the frames alternate 16 and 17 ms,
# two lines every three frames, and a game long enough to reach level 2 would take many
# thousands of lines.
REFRESH_HZ = int(os.environ.get("HZ", "50"))
TICKS_PER_SECOND = 20


def wrapped(d, size):
    while d > size / 2:
        d -= size
    while d < -size / 2:
        d += size
    return d


class Player:
    def __init__(self, driver):
        self.game = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        self.held = set()

    def send(self, line):
        self.game.stdin.write(line + "\n")

    def dump(self):
        self.send("dump")
        self.game.stdin.flush()
        return json.loads(self.game.stdout.readline())

    def hold(self, key, down):
        if down and key not in self.held:
            self.send(f"key {key} down")
            self.held.add(key)
        elif not down and key in self.held:
            self.send(f"key {key} up")
            self.held.discard(key)

    def let_go(self):
        for key in sorted(self.held):
            self.hold(key, False)

    def finish(self):
        self.let_go()
        self.game.stdin.close()
        self.game.wait()


def aim(state, ship):
    """The best target: the enemy a shot would reach soonest along the ship's heading;
    how near the nearest danger is; the aiming enemies and all the enemies alive."""
    best, threat, aimers, enemies, pickup = None, 1e9, 0, 0, None
    for s in state["sprites"]:
        if not s["active"]:
            continue
        dx = wrapped(s["x"] - ship["x"], WORLD_W)
        dy = wrapped(s["y"] - ship["y"], WORLD_H)
        d = math.hypot(dx, dy)
        cid = s["classId"]
        if cid in ENEMIES or cid == ENEMY_SHOT:
            threat = min(threat, d - s["halfSize"] * s["hitScale"])
        if cid in PICKUPS and d < PICKUP_REACH and (pickup is None or d < pickup["distance"]):
            want = math.degrees(math.atan2(dx, dy)) / HEADING_DEGREES
            pickup = {"distance": d, "turn": (want - ship["heading"] + 16) % 32 - 16}
        if cid not in ENEMIES:
            continue
        enemies += 1
        if cid >= AIMERS_FROM:
            aimers += 1
        t = d / SHOT_SPEED
        px = dx + (s["vx"] - ship["vx"]) * t
        py = dy + (s["vy"] - ship["vy"]) * t
        pd = math.hypot(px, py)
        want = math.degrees(math.atan2(px, py)) / HEADING_DEGREES
        turn = (want - ship["heading"] + 16) % 32 - 16
        rank = abs(turn) * 25 + pd * 0.3 if pd < SHOT_RANGE else 1000 + pd
        if best is None or rank < best["rank"]:
            best = {"rank": rank, "turn": turn, "distance": pd, "size": s["halfSize"]}
    return best, threat, aimers, enemies, pickup


def play_tick(player, state, tick, calls):
    sprites = state["sprites"]
    me = state["player"]
    if me is None or me < 0 or me >= len(sprites) or sprites[me]["classId"] != 1:
        player.let_go()
        return calls
    ship = sprites[me]
    best, threat, aimers, enemies, pickup = aim(state, ship)
    if pickup is not None and threat > SAFE_TO_FLY:
        # A pick-up within reach and nothing close: fly to it, and hold fire (a shot
        # spoils a pick-up).
        turn = pickup["turn"]
        player.hold("LEFT", turn < -1.0)
        player.hold("RIGHT", turn > 1.0)
        player.hold("SPACE", False)
        player.hold("UP", False)
        player.hold("DOWN", False)
        player.hold("SHIFT", abs(turn) < 2.0)
    else:
        turn = best["turn"] if best is not None and best["distance"] < 700 else 0.0
        fire = False
        if best is not None and best["distance"] < SHOT_RANGE:
            miss = abs(math.sin(math.radians(turn * HEADING_DEGREES))) * best["distance"]
            fire = miss < best["size"] + 10
        player.hold("SHIFT", False)
        player.hold("LEFT", turn < -1.0)
        player.hold("RIGHT", turn > 1.0)
        player.hold("SPACE", fire)
        player.hold("UP", threat < SHIELD_WITHIN and state["shieldEnergy"] > 0)
        player.hold("DOWN", math.hypot(ship["vx"], ship["vy"]) > 1.0)
    few = (aimers < CALL_IN_BELOW if state["level"] >= FIGHT_LEVEL else
           enemies < CLIMB_CALL_IN_BELOW)
    if few and tick - calls >= CALL_IN_EVERY:
        player.send("key R press")
        calls = tick
    return calls


def frames_in_tick(tick):
    """The frames the display shows during the tick: a whole share of them, so that over
    a second they add up to the refresh rate."""
    return ((tick + 1) * REFRESH_HZ // TICKS_PER_SECOND -
            tick * REFRESH_HZ // TICKS_PER_SECOND)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    driver, recording = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 33
    fight_ticks = int(sys.argv[4]) if len(sys.argv) > 4 else 450
    raw = tempfile.NamedTemporaryFile(suffix=".vps", delete=False).name
    player = Player(driver)
    player.send(f"seed {seed}")
    player.send(f"record {raw}")
    player.send(f"refresh {REFRESH_HZ} {REFRESH_HZ * 3 // 2}")  # the attract screen
    player.send("key P press")
    player.send(f"refresh {REFRESH_HZ} {REFRESH_HZ * 7 // 2}")  # the ship arrives
    calls = -CALL_IN_EVERY
    fought = 0
    tick = 0
    while fought < fight_ticks:
        player.send(f"refresh {REFRESH_HZ} {frames_in_tick(tick)}")
        state = player.dump()
        if state["mode"] != 1:
            raise SystemExit(f"the game ended at tick {tick}, level {state['level']}, "
                             f"score {state['score']}: try another seed")
        if tick >= MOST_TICKS:
            raise SystemExit(f"level 2 not reached in {MOST_TICKS} ticks: try another seed")
        calls = play_tick(player, state, tick, calls)
        if state["level"] >= FIGHT_LEVEL:
            fought += 1
        if tick % 200 == 0:
            print(f"tick {tick}: level {state['level']} score {state['score']} lives "
                  f"{state['lives']} sprites {state['liveSprites']} sparks {state['sparkCount']}",
                  file=sys.stderr)
        tick += 1
    player.let_go()
    player.send(f"refresh {REFRESH_HZ} {REFRESH_HZ}")
    player.finish()
    with open(raw) as f:
        lines = [line for line in f if line.strip() != "dump" and
                 not line.startswith("recorded-by ")]
    os.unlink(raw)
    with open(recording, "w") as f:
        f.writelines(joined_runs(lines))


ADVANCE = re.compile(r"advance (\S+)(?: (\d+))?\n")


def joined_runs(lines):
    """The lines with each run of frames at one step as one line, as the recorder writes
    them when no dump comes between."""
    out = []
    for line in lines:
        this = ADVANCE.fullmatch(line)
        last = ADVANCE.fullmatch(out[-1]) if out and this else None
        if last and last.group(1) == this.group(1):
            count = int(last.group(2) or 1) + int(this.group(2) or 1)
            out[-1] = f"advance {this.group(1)} {count}\n"
        else:
            out.append(line)
    return out


if __name__ == "__main__":
    main()
