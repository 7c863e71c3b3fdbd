#!/usr/bin/env bash
# The side-by-side benchmark: builds the game as it ships (RelWithDebInfo, in
# build-bench/) and, in a virtual display of 1272 x 960, draws each scene with the
# game's own frame and with the least GL work that draws the very same primitives, in
# interleaved rounds; prints the table of min and median milliseconds a frame with
# their ratios, the busy scene's frame rate, the shatter and the worst tick. Then the
# start-up against a bare window (bench/startup.sh).
#   scripts/bench.sh [--rounds N] [--frames N] [--shatters N]   (7, 200, 20 by default)
# Takes about three minutes; other work on the machine shows in the medians more than
# in the minimums.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORPLEN_BENCH=ON \
  -DVORPLEN_TESTS=OFF -DVORPLEN_SANITIZE=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >build-bench/build.log 2>&1 ||
  { cat build-bench/build.log >&2; exit 1; }
SDL_AUDIODRIVER=dummy scripts/virtual-display.sh -s "-screen 0 1272x960x24" \
  build-bench/bench/vorplen-side-by-side "$@"
if [[ -f bench/startup.sh ]]; then
  echo
  bash bench/startup.sh build-bench
fi
