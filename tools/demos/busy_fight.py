#!/usr/bin/env python3
"""Plays the busy demo's fight through vorplen-script and has the game record it.

The game starts on P; once the ship has arrived the score is raised to level 2, a level
at a time (a fight that far in takes minutes of play to reach), and from then on every
move is a key, as a player at the keyboard would press it: the player turns toward the
nearest enemy with a lead on its motion, fires when a shot would hit, raises the shield
when something comes close, stops dead when it drifts, and brings in enemies with R
while few are about. Frames come a refresh of a 60 Hz display apart. The player reads
the world from dumps; the recording leaves them out.

    busy_fight.py VORPLEN_SCRIPT RECORDING [SEED] [FIGHT_TICKS]

Run it inside a display (scripts/virtual-display.sh).
"""
import json
import math
import os
import subprocess
import sys
import tempfile

ENEMIES = set(range(3, 25)) - {20}  # the drifters and the aimers, but a muffin popping
AIMERS_FROM = 15
ENEMY_SHOT = 26
WORLD_W, WORLD_H = 3840.0, 1920.0
HEADING_DEGREES = 11.25
SHOT_SPEED = 8.0
SHOT_RANGE = 270.0
CALL_IN_BELOW = 18  # R while fewer aimers than this are alive
CALL_IN_EVERY = 4   # ticks between two R presses at most
SHIELD_WITHIN = 100.0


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
    """The best target: the enemy a shot would reach soonest along the ship's heading."""
    best, threat, aimers = None, 1e9, 0
    for s in state["sprites"]:
        if not s["active"]:
            continue
        dx = wrapped(s["x"] - ship["x"], WORLD_W)
        dy = wrapped(s["y"] - ship["y"], WORLD_H)
        d = math.hypot(dx, dy)
        cid = s["classId"]
        if cid in ENEMIES or cid == ENEMY_SHOT:
            threat = min(threat, d - s["halfSize"] * s["hitScale"])
        if cid not in ENEMIES:
            continue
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
    return best, threat, aimers


def play_tick(player, state, tick, calls):
    sprites = state["sprites"]
    me = state["player"]
    if me is None or me < 0 or me >= len(sprites) or sprites[me]["classId"] != 1:
        player.let_go()
        return calls
    ship = sprites[me]
    best, threat, aimers = aim(state, ship)
    turn = best["turn"] if best is not None and best["distance"] < 700 else 0.0
    fire = False
    if best is not None and best["distance"] < SHOT_RANGE:
        miss = abs(math.sin(math.radians(turn * HEADING_DEGREES))) * best["distance"]
        fire = miss < best["size"] + 10
    player.hold("LEFT", turn < -1.0)
    player.hold("RIGHT", turn > 1.0)
    player.hold("SPACE", fire)
    player.hold("UP", threat < SHIELD_WITHIN and state["shieldEnergy"] > 0)
    player.hold("DOWN", math.hypot(ship["vx"], ship["vy"]) > 1.0)
    if aimers < CALL_IN_BELOW and tick - calls >= CALL_IN_EVERY:
        player.send("key R press")
        calls = tick
    return calls


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    driver, recording = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 2026
    fight_ticks = int(sys.argv[4]) if len(sys.argv) > 4 else 450
    raw = tempfile.NamedTemporaryFile(suffix=".vps", delete=False).name
    player = Player(driver)
    player.send(f"seed {seed}")
    player.send(f"record {raw}")
    player.send("refresh 60 90")  # the attract screen
    player.send("key P press")
    player.send("refresh 60 210")  # the ship arrives
    player.send("call AddScore 10000")  # level 1 on the next tick
    player.send("refresh 60 6")
    player.send("call AddScore 9000")   # with level 1's bonus, 20000: level 2
    player.send("refresh 60 6")
    calls = -CALL_IN_EVERY
    for tick in range(fight_ticks):
        player.send("refresh 60 3")
        state = player.dump()
        if state["mode"] != 1:
            break
        calls = play_tick(player, state, tick, calls)
        if tick % 50 == 0:
            print(f"tick {tick}: level {state['level']} score {state['score']} lives "
                  f"{state['lives']} sprites {state['liveSprites']} sparks {state['sparkCount']}",
                  file=sys.stderr)
    player.let_go()
    player.send("refresh 60 60")
    player.finish()
    with open(raw) as f:
        lines = [line for line in f if line.strip() != "dump"]
    os.unlink(raw)
    with open(recording, "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
