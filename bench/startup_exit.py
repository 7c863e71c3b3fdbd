#!/usr/bin/env python3
"""Start-up and exit times of programs that say on standard error when their first
frame is presented (vorplen with VORPLEN_STARTUP_TRACE set, bench/bare_window --wait):

    startup.py [--runs N] LABEL=COMMAND ...   (the first is the baseline)

Each round starts every program once, in turn, the order rotating from round to round;
start-up is the time from starting the process to its "first frame presented" line,
exit the time from the quit request (SIGTERM, which SDL turns into a close) to the
process's end. Prints each program's median and least times and its medians over the
baseline's."""
import os
import signal
import statistics
import subprocess
import sys
import time

FINISH = b"first frame presented"
TIMEOUT_SECONDS = 30


def run_once(command):
    env = dict(os.environ, VORPLEN_STARTUP_TRACE="1")
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=env)
    presented = None
    for line in process.stderr:
        if FINISH in line:
            presented = time.perf_counter()
            break
        if time.perf_counter() - start > TIMEOUT_SECONDS:
            break
    if presented is None:
        process.kill()
        process.wait()
        raise SystemExit(f"{command[0]}: no first frame")
    quit_asked = time.perf_counter()
    process.send_signal(signal.SIGTERM)
    process.stderr.read()
    process.wait(TIMEOUT_SECONDS)
    ended = time.perf_counter()
    return (presented - start) * 1000.0, (ended - quit_asked) * 1000.0


def main(argv):
    runs = 20
    if len(argv) >= 2 and argv[0] == "--runs":
        runs = int(argv[1])
        argv = argv[2:]
    programs = []
    for item in argv:
        label, _, command = item.partition("=")
        programs.append((label, command.split()))
    if not programs:
        raise SystemExit(__doc__)
    times = {label: ([], []) for label, _ in programs}
    for _, command in programs:  # one unmeasured start each: the files are in the cache
        run_once(command)
    for round_number in range(runs):
        turn = round_number % len(programs)
        for label, command in programs[turn:] + programs[:turn]:
            up, down = run_once(command)
            times[label][0].append(up)
            times[label][1].append(down)
    base_up = statistics.median(times[programs[0][0]][0])
    base_down = statistics.median(times[programs[0][0]][1])
    print(f"{runs} interleaved runs each; ms, median (least)")
    print(f"{'program':<10} {'start-up':>16} {'ratio':>6} {'exit':>16} {'ratio':>6}")
    for label, _ in programs:
        up, down = times[label]
        mu, md = statistics.median(up), statistics.median(down)
        print(f"{label:<10} {mu:8.1f} ({min(up):5.1f}) {mu / base_up:6.2f} "
              f"{md:8.1f} ({min(down):5.1f}) {md / base_down:6.2f}")


if __name__ == "__main__":
    main(sys.argv[1:])
