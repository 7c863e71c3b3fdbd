#!/usr/bin/env python3
"""Writes a vorplen-script game in which every kind of enemy and pick-up meets the ship:
each is brought in close, the ship turns and fires at it (shield up, so it lives to see
the next), and the world runs on. A dump and the sounds follow every few ticks, so the
recording shows every behaviour, contact, split, shatter and sound in order.

    enemies.py SEED > enemies.vps
"""
import sys

# The visitors, one after another: (class, x, y, vx, vy), placed around the ship.
VISITORS = [
    ("Face", 120, 40, -1, 0),
    ("Asterisk", -100, 80, 1, -1),
    ("CaffeineMolecule", 60, -120, 0, 1),
    ("Cup", -140, -60, 1, 1),
    ("Saucer", 200, 100, 0, 0),
    ("Percolator", -200, 120, 0, 0),
    ("SugarCube", 160, -160, 0, 0),
    ("Croissant", -180, -140, 0, 0),
    ("Toaster", 150, 420, 0, 0),
    ("Mixer", 260, 120, 0, 0),
    ("Pickup", 30, 60, 0, 0),
    ("PuffPickup", -40, 50, 0, 0),
]
STEPS_PER_VISITOR = 12
TICKS_PER_STEP = 4


def record():
    print("dump")
    print("sounds")


def main():
    seed = int(sys.argv[1])
    print(f"seed {seed}")
    print("frame")
    print("advance 3.2")
    print("key P press")
    print("set lives 50")
    print("ticks 70")
    record()
    print("key SPACE down")
    print("key UP down")
    for index, (name, x, y, vx, vy) in enumerate(VISITORS):
        print(f"spawn {name} {x} {y} {vx} {vy}")
        # Turn one way for even visitors and the other for odd ones, so shots sweep
        # the whole circle.
        turn = "RIGHT" if index % 2 == 0 else "LEFT"
        print(f"key {turn} down")
        for _ in range(STEPS_PER_VISITOR):
            print("set shieldEnergy 100")
            print(f"ticks {TICKS_PER_STEP}")
            record()
        print(f"key {turn} up")
        if name == "Croissant":
            # From here on the ship fires spreads of puffs.
            print("set powerBits 9")
    # Rammed with the shield down: the ship is lost and the next one comes.
    print("key UP up")
    print("key SPACE up")
    print("spawn Saucer 0 0 0 0")
    print("ticks 3")
    record()
    print("ticks 80")
    record()
    # The level bonuses and the extra ship, then the end of the game and the pull-back.
    print("call AddScore 10000")
    print("ticks 2")
    record()
    print("key Q press")
    print("ticks 120")
    record()
    print("type ACE")
    print("key ENTER press")
    print("frame")
    record()


if __name__ == "__main__":
    main()
