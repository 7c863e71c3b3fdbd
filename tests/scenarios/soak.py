#!/usr/bin/env python3
"""Writes a vorplen-script soak: a seeded random hand on the keys for many ticks,
with the pool's invariants checked after every tick.

    soak.py SEED TICKS > soak.vps
"""
import random
import sys

HELD_KEYS = ["SPACE", "LEFT", "RIGHT", "SHIFT", "UP", "CTRL", "DOWN"]
TAPPED_KEYS = ["P", "J", "R", "Q", "N", "F", "A", "ENTER"]


def main():
    seed = int(sys.argv[1])
    ticks = int(sys.argv[2])
    hand = random.Random(seed)
    held = set()
    print(f"seed {seed}")
    print("frame")
    # A small window keeps the software renderer quick.
    print("resize 320 240")
    print("key P press")
    for _ in range(ticks):
        roll = hand.random()
        if roll < 0.25:
            key = hand.choice(HELD_KEYS)
            if key in held:
                print(f"key {key} up")
                held.discard(key)
            else:
                print(f"key {key} down")
                held.add(key)
        elif roll < 0.27:
            key = hand.choice(TAPPED_KEYS)
            # Q ends the game; keep games long enough to see the later waves.
            if key != "Q" or hand.random() < 0.05:
                print(f"key {key} press")
        elif roll < 0.275:
            print("call AddScore 5000")
        print("ticks 1")
        print("check")
    print("dump")


if __name__ == "__main__":
    main()
