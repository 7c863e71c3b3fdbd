#!/usr/bin/env bash
# The game's start-up and exit against a bare window with a GL context, in a virtual
# display of 1280 x 1024 with SDL's dummy sound driver and a home folder of its own:
#   bench/startup_exit.sh [BUILD_DIR] [--runs N] [LABEL=COMMAND ...]
# BUILD_DIR (build by default) holds vorplen and bench/bare_window; more programs may be
# measured beside them (say an older build). Prints medians and the ratios to the bare
# window. Where bench/startup.sh sees the first frame from inside the GL driver and
# stops there, this one waits for the programs' own word (VORPLEN_STARTUP_TRACE, and
# bare_window --wait) and then closes them, to time their exit too. Needs what
# scripts/install-deps.sh --tests --bench installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=build
if [[ $# -gt 0 && "$1" != --* && "$1" != *=* ]]; then
  build=$1
  shift
fi
build=$(cd "$build" && pwd)
runs=()
if [[ "${1:-}" == "--runs" ]]; then
  runs=(--runs "$2")
  shift 2
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
exec "$here/../scripts/virtual-display.sh" -s "-screen 0 1280x1024x24" \
  python3 "$here/startup_exit.py" "${runs[@]}" "bare=$build/bench/bare_window --wait" \
  "vorplen=$build/vorplen --windowed" "$@"
