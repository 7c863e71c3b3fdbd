#!/usr/bin/env python3
"""Writes a vorplen-script game that reaches level 2, where toasters and mixers come,
and waits near a mixer until it throws its beaters. With a folder, it also writes the
attract and play screenshots there, and a numbered frame after every step of the mixer
scene (frames/NNN.png) for scripts/make-screenshots.sh to choose from.

    full_game.py [DIR] > game.vps
"""
import sys

shots = sys.argv[1] if len(sys.argv) > 1 else None
MIXER_STEPS = 120


def shot(name):
    if shots:
        print(f"screenshot {shots}/{name}")


print("seed 16")
print("frame")
print("advance 3.2")
shot("attract.png")
print("key P press")
print("set lives 50")
print("ticks 70")            # the ship arrives
print("call AddScore 10000")  # level 1 on the next tick
print("ticks 2")
print("call AddScore 9000")   # past 20000: level 2
print("ticks 2")
print("dump")
# Let the waves come while the ship turns and fires behind its shield.
print("key SPACE down")
print("key RIGHT down")
print("key UP down")
for _ in range(30):
    print("set shieldEnergy 100")
    print("ticks 10")
    print("dump")
# Some company close by for the picture of play.
print("spawn Cup 220 90 -2 -1")
print("spawn Saucer -250 140 0 0")
print("spawn CaffeineMolecule 120 -200 -1 2")
print("ticks 6")
shot("play.png")
print("key RIGHT up")
print("key SPACE up")
# A toaster and a mixer close by, as the director brings them from level 2 on. The
# shield stays up so the ship lives to see the throw.
print("call SpawnAtRandom 19")
print("spawn Toaster 150 420 0 0")
print("spawn Mixer 260 120 0 0")
for step in range(MIXER_STEPS):
    print("set shieldEnergy 100")
    print("ticks 5")
    print("dump")
    if shots:
        print(f"screenshot {shots}/frames/{step:03d}.png")
