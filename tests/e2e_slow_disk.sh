#!/usr/bin/env bash
# Saves on a slow disk, through the real vorplen. Every flush of a file under the game's
# scratch folder sleeps 3 s first (tests/support/slow_disk.c, loaded with LD_PRELOAD), as
# a slow or network disk makes it wait. A recorded game, shown with --playdemo, ends with
# a name engraved: while the table's save waits on the disk, no frame takes longer than
# 50 ms (measured between the window's buffer swaps; on a machine too busy to draw the
# rest of the demo within that, half as much again as its slowest frame away from the
# save), and the table is in the file once
# the disk has answered, while the demo still plays. A demo that ends right after its
# engraving quits about 2 s after its last frame, and says so on stderr.
#   e2e_slow_disk.sh VORPLEN VORPLEN_SCRIPT   (VORPLEN_SLOW_DISK: the slow disk library)
set -euo pipefail
source "$(dirname "$0")/support/scripted_check.sh"
vorplen=$1
script=$2
[[ -f "${VORPLEN_SLOW_DISK:-}" ]] || { echo "FAIL: VORPLEN_SLOW_DISK names no library" >&2; exit 1; }
flush_delay_ms=3000

# A game that scores (seed 6 hits something in its ten seconds of fire), ends with Q and
# has ACE engraved, recorded by vorplen-script; FRAMES frames 17 ms apart follow.
#   record RECORDING FRAMES
record() {
  "$script" >/dev/null 2>"$work/record.err" <<SCRIPT || { cat "$work/record.err" >&2; exit 1; }
record $1
seed 6
resize 400 300
frame
advance 0.017 200
key P press
advance 0.017 240
key SPACE down
key LEFT down
advance 0.017 600
key LEFT up
key SPACE up
key Q press
advance 0.017 360
type ACE
key ENTER press
advance 0.017 $2
SCRIPT
}

# Shows a recording on the slow disk, its scratch folder under $work/NAME; the time the
# scores file first held ACE goes to $work/NAME.written, and the process's end to
# $work/NAME.ended.
#   show NAME RECORDING
show() {
  local name=$1
  mkdir -p "$work/$name"
  TMPDIR=$work/$name VORPLEN_SLOW_FOLDER=$work/$name VORPLEN_FSYNC_DELAY_MS=$flush_delay_ms \
    VORPLEN_SLOW_DISK_LOG=$work/$name.log LD_PRELOAD=$VORPLEN_SLOW_DISK \
    ASAN_OPTIONS=verify_asan_link_order=0 \
    "$vorplen" --playdemo "$2" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$! written=
  while kill -0 "$pid" 2>/dev/null; do
    if [[ -z "$written" ]] && cat "$work/$name"/vorplen-script-*/data/vorplen/scores 2>/dev/null |
      grep -q '"ACE"'; then
      written=$(date +%s.%N)
      echo "$written" >"$work/$name.written"
    fi
    sleep 0.02
  done
  wait "$pid" || { cat "$work/$name.err" >&2; echo "FAIL: vorplen --playdemo failed" >&2; exit 1; }
  date +%s.%N >"$work/$name.ended"
}

record "$work/long.vps" 600
record "$work/short.vps" 5
show long "$work/long.vps"
show short "$work/short.vps"

python3 - "$work" "$flush_delay_ms" <<'PY'
import os, sys

work, delay = sys.argv[1], int(sys.argv[2]) / 1000
BOUND = 0.050  # the longest a frame may take while a save waits on the disk

def read_log(name):
    swaps, flushes = [], []
    for line in open(os.path.join(work, name + ".log")):
        words = line.split()
        if words[0] == "swap":
            swaps.append(float(words[1]))
        else:
            flushes.append((words[0], float(words[1]), words[2]))
    return swaps, flushes

def seconds(name, what):
    path = os.path.join(work, f"{name}.{what}")
    return float(open(path).read()) if os.path.exists(path) else None

# The long demo: the save's two flushes (the new file, then its folder) each waited.
swaps, flushes = read_log("long")
begun = [t for kind, t, path in flushes if kind == "flush-begin" and "/data/vorplen" in path]
ended = [t for kind, t, path in flushes if kind == "flush-end" and "/data/vorplen" in path]
assert len(begun) == 2 and len(ended) == 2, f"expected the table's two flushes, got {flushes}"
first_flush_done = min(t for kind, t, path in flushes
                       if kind == "flush-end" and path.endswith("/scores.new"))
start, end = begun[0], ended[-1]
assert end - start >= 2 * delay - 0.1, f"the disk did not wait: {end - start:.2f} s"

# Frames from the last one before the save to the first one after it.
before = max(i for i, t in enumerate(swaps) if t < start)
after = min(i for i, t in enumerate(swaps) if t > end)
gaps = [b - a for a, b in zip(swaps[before:after], swaps[before + 1:after + 1])]
worst = max(gaps)
# The bound is the issue's 50 ms where the machine draws every other frame of the demo in
# less. A machine so busy (other tests side by side) that frames away from the save take
# longer too is held to half as much again as its own slowest such frame: a save that
# waited on the disk would stand out by its 3 s all the same.
all_gaps = [b - a for a, b in zip(swaps, swaps[1:])]
elsewhere = all_gaps[:before] + all_gaps[after:]
slowest_elsewhere = max(elsewhere)
bound = BOUND if slowest_elsewhere < BOUND else 1.5 * slowest_elsewhere
assert worst < bound, (f"a frame took {worst * 1000:.1f} ms while the table was being saved "
                       f"(bound {bound * 1000:.1f} ms; the slowest other frame "
                       f"{slowest_elsewhere * 1000:.1f} ms)")
assert len(gaps) > (end - start) / bound, f"only {len(gaps)} frames in {end - start:.1f} s"

written = seconds("long", "written")
assert written is not None, "the table was never written: was the name entry reached?"
assert written >= first_flush_done - 0.005, "the table was in place before the disk answered"
assert written < seconds("long", "ended"), "the table was written only at the end"
assert "still not saved" not in open(os.path.join(work, "long.err")).read()

# The short demo: quitting waits for the save at the disk, but not longer than 2 s.
swaps, flushes = read_log("short")
quit_took = seconds("short", "ended") - swaps[-1]
err = open(os.path.join(work, "short.err")).read()
assert "vorplen: the Hall of Gromble still not saved after 2 s" in err, err
assert 1.9 <= quit_took <= 4.5, f"quitting took {quit_took:.2f} s after the last frame"
assert seconds("short", "written") is None, "the short demo's table could not be written yet"

print(f"{len(gaps)} frames while the table's save waited {end - start:.1f} s on the disk, "
      f"the longest {worst * 1000:.1f} ms (bound {bound * 1000:.0f} ms, the slowest other "
      f"{slowest_elsewhere * 1000:.1f} ms); the table was written {written - start:.2f} s after "
      f"the save began; a quit with a save at the disk took {quit_took:.2f} s")
PY
