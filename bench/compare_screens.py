#!/usr/bin/env python3
"""Compares the scenes' screenshots drawn before and after a change to the drawing,
pixel by pixel: for each scene the pixels that differ, the largest difference of a
channel, and the pixels that differ by more than the tolerance.

    bench/compare_screens.py BEFORE_DIR AFTER_DIR [TOLERANCE]

TOLERANCE (default 0) is the largest difference of a channel still counted as the
same picture. Exits 1 when any scene has a pixel beyond it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from png_reader import read_png  # noqa: E402


def compare(before, after, tolerance):
    wb, hb, rows_b = read_png(before)
    wa, ha, rows_a = read_png(after)
    if (wb, hb) != (wa, ha):
        return None
    differ = beyond = largest = 0
    for row_b, row_a in zip(rows_b, rows_a):
        if row_b == row_a:
            continue
        for i in range(0, len(row_b), 3):
            d = max(abs(row_b[i + k] - row_a[i + k]) for k in range(3))
            if d:
                differ += 1
                largest = max(largest, d)
                beyond += d > tolerance
    return differ, largest, beyond, wb * hb


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    before_dir, after_dir = sys.argv[1], sys.argv[2]
    tolerance = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    failed = False
    print(f"{'scene':10} {'pixels differing':>18} {'largest':>8} {'beyond ' + str(tolerance):>10}")
    for name in sorted(os.listdir(before_dir)):
        if not name.endswith(".png"):
            continue
        result = compare(os.path.join(before_dir, name), os.path.join(after_dir, name), tolerance)
        if result is None:
            print(f"{name[:-4]:10} sizes differ")
            failed = True
            continue
        differ, largest, beyond, total = result
        print(f"{name[:-4]:10} {differ:>9} of {total:<7} {largest:>8} {beyond:>10}")
        failed |= beyond > 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
