#!/usr/bin/env bash
# A replay always answers. A demo whose clock jumps a million seconds ahead, and a
# recording stopped for 20 s as it was made, shown with --playdemo, each end within
# 100 ms of Esc, of the window manager's close and of SIGTERM, SIGINT and SIGHUP (the
# time from the ask to the program's end, with its exit code 0). The 20 s gap is passed
# at once with "skipped 20 s" on the status line, and the game played at the demo's own
# pace (vorplen-script --paced) ends as the same recording run without pause does.
#   e2e_replay_answers.sh VORPLEN VORPLEN_SCRIPT   (VORPLEN_CLOSE_WINDOW: the close sender)
set -uo pipefail
vorplen=$1
script_driver=$2
if [[ "${3:-}" != "--inner" ]]; then
  exec "$(dirname "$0")/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" bash "$0" "$vorplen" "$script_driver" --inner
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/support/window_checks.sh"
[[ -x "${VORPLEN_CLOSE_WINDOW:-}" ]] || { echo "FAIL: VORPLEN_CLOSE_WINDOW names no program" >&2; exit 1; }
work=$(mktemp -d)
cleanup() {
  kill_game
  rm -rf "$work"
}
trap cleanup EXIT
answer_bound_ms=100

# A game recorded by vorplen-script with a 20 s gap in its clock, as a recording made
# while the game was stopped (SIGSTOP, a debugger, a suspended laptop) holds one.
#   gapped RECORDING FRAMES_AFTER
gapped() {
  "$script_driver" --no-pixels >/dev/null 2>"$work/record.err" <<SCRIPT || fail "recording a gap: $(tail -3 "$work/record.err")"
record $1
seed 5
frame
advance 0.017 60
key P press
advance 0.017 120
key SPACE down
advance 0.017 30
advance 20.012
advance 0.017 $2
key SPACE up
SCRIPT
}
gapped "$work/gap.vps" 3600
gapped "$work/short-gap.vps" 90
maker=$(sed -n 2p "$work/gap.vps")
{ echo "$maker"; printf 'seed 1\nframe\nnow 1000000\nframe\nadvance 0.016 6000\n'; } >"$work/hang.vps"

# How long DEMO takes to end when asked in each way (escape, close, TERM, INT, HUP): from
# the ask's delivery (the key or the close at the display, the signal sent) to the moment
# it has let go of its scratch folder, the last thing a demo does
# (the sanitizers' own teardown of the process, which only the test builds have, comes
# after), with exit code 0. An answer later than the bound, or a window still not shown a
# minute on, is tried again (a busy machine may hold the game back once in a while): the
# answer must come in time once in three.
answers() {
  python3 - "$vorplen" "$1" "$work" "$answer_bound_ms" "$VORPLEN_CLOSE_WINDOW" <<'PY'
import glob, os, signal, subprocess, sys, time

vorplen, demo, work, bound, close_window = sys.argv[1:6]
name = os.path.basename(demo)
# A busy machine (the other tests, each with its rasterizer's threads) may hold back the
# game, or this measure, for longer than the bound once in a while: an answer that takes
# too long is asked for again, up to this many times in all, and must come within the
# bound once. A replay that does not answer (deaf through its gap) takes seconds every
# time.
ATTEMPTS = 3


def measure(way, attempt):
    """Shows the demo, asks it to end one way, and returns (milliseconds to its end, its
    exit code, its stderr); (None, exit code, stderr) when its window never came: the
    exit code None when it was still starting a minute on."""
    scratch = os.path.join(work, f"tmp-{way}-{attempt}")
    os.makedirs(scratch, exist_ok=True)
    # A process group of its own, killed whole: nothing the game starts outlives it.
    game = subprocess.Popen([vorplen, "--playdemo", demo], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=dict(os.environ, TMPDIR=scratch),
                            start_new_session=True)
    window = None
    for _ in range(600):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        found = [line.split()[0] for line in tree.splitlines() if ' "Vorplen": ' in line]
        if found and glob.glob(os.path.join(scratch, "vorplen-script-*")):
            window = found[0]
            break
        if game.poll() is not None:
            break
        time.sleep(0.1)
    if window is None:
        code = game.poll()
        try:
            os.killpg(game.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass  # the game and all it started are gone already
        _, err = game.communicate()
        return None, code, err
    time.sleep(2)
    if way == "escape":
        subprocess.run(["xdotool", "windowfocus", "--sync", window], stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", "--window", window, "Escape"])
    elif way == "close":
        subprocess.run([close_window, window])
    else:
        game.send_signal(getattr(signal, "SIG" + way))
    start = time.monotonic()  # the ask has been delivered
    while glob.glob(os.path.join(scratch, "vorplen-script-*")) and game.poll() is None:
        time.sleep(0.001)
    ended = time.monotonic()
    _, err = game.communicate(timeout=60)
    gone = time.monotonic()
    took, exited = (ended - start) * 1000, (gone - start) * 1000
    print(f"{name} ended by {way} in {took:.0f} ms (its process gone after {exited:.0f} ms)")
    return took, game.returncode, err


failures = 0
for way in ["escape", "close", "TERM", "INT", "HUP"]:
    for attempt in range(1, ATTEMPTS + 1):
        took, code, err = measure(way, attempt)
        if took is None and code is None and attempt < ATTEMPTS:
            print(f"{name}: still starting a minute on, on a busy machine: shown again")
            continue
        # The X server of a loaded machine turns a connection away once in a while; that
        # start says nothing of how a replay answers.
        if took is None and b"no display" in err and attempt < ATTEMPTS:
            print(f"{name}: the display turned the game away: shown again")
            continue
        if took is None:
            print(f"FAIL: {name}: no window (exit {code}): {err[-300:]}", file=sys.stderr)
            failures += 1
            break
        if code != 0:
            print(f"FAIL: {name} ended by {way} with {code}: {err[-300:]}", file=sys.stderr)
            failures += 1
            break
        if took <= float(bound):
            break
        if attempt == ATTEMPTS:
            print(f"FAIL: {name} took more than {bound} ms to end by {way}, {ATTEMPTS} times",
                  file=sys.stderr)
            failures += 1
sys.exit(1 if failures else 0)
PY
}
answers "$work/hang.vps" || fail "the million-second demo did not always answer"
answers "$work/gap.vps" || fail "the gapped recording did not always answer"

# At its own pace and without, the gapped recording plays the same game; at its pace the
# gap goes at once, and the status line says so.
{ cat "$work/short-gap.vps"; echo report; } >"$work/short-gap-report.vps"
"$script_driver" --no-pixels "$work/short-gap-report.vps" >"$work/plain.out" 2>"$work/plain.err" ||
  fail "the gapped recording ended with $?: $(tail -3 "$work/plain.err")"
start=$(date +%s%N)
"$script_driver" --no-pixels --paced "$work/short-gap-report.vps" >"$work/paced.out" 2>"$work/paced.err" ||
  fail "the gapped recording at its pace ended with $?: $(tail -3 "$work/paced.err")"
took=$((($(date +%s%N) - start) / 1000000))
echo "the gapped recording at its pace took $took ms"
((took < 15000)) || fail "the gapped recording at its pace took $took ms: the gap was waited out"
grep -q '^messages "skipped 20 s" ' "$work/paced.out" ||
  fail "at its pace the status line does not say the gap was skipped: $(grep '^messages' "$work/paced.out")"
diff <(grep -v '^messages ' "$work/plain.out") <(grep -v '^messages ' "$work/paced.out") >"$work/paced.diff" ||
  fail "at its pace the gapped recording ends otherwise: $(head -c 600 "$work/paced.diff")"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "a replay always answers"
