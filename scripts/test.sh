#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test with CTest in a virtual X display,
# where a GL test that cannot get a context fails rather than skips.
#   test.sh [--quick] [CTEST ARGUMENTS...]
# --quick runs only the tests labelled `quick`: every unit test but the soaks, the
# replays without pixels and a few whole-program checks.
set -euo pipefail
cd "$(dirname "$0")/.."
selection=()
if [[ "${1:-}" == "--quick" ]]; then
  selection=(-L quick)
  shift
fi
scripts/install-deps.sh --tests
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORPLEN_SANITIZE=ON -DVORPLEN_BENCH=OFF \
  -DVORPLEN_WERROR=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
# The virtual display always gives the GL tests a context: one that cannot get it fails.
export VORPLEN_REQUIRE_GL=1
exec ../scripts/virtual-display.sh -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" "${selection[@]}" "$@"
