#!/usr/bin/env bash
# Runs a command inside a virtual X display of its own, then ends the display:
#   virtual-display.sh [-s "XVFB ARGUMENTS"] COMMAND [ARGUMENTS...]
# (default arguments "-screen 0 1280x1024x24"). Xvfb chooses a free display number
# itself (-displayfd), so any number of these may start at once on one machine without
# two of them taking the same display, which `xvfb-run -a` cannot promise. The display
# is private to the command: a fresh cookie, readable only by the caller.
set -euo pipefail

server_args="-screen 0 1280x1024x24"
if [[ "${1:-}" == "-s" ]]; then
  server_args=$2
  shift 2
fi
[[ $# -gt 0 ]] || { echo "usage: virtual-display.sh [-s \"XVFB ARGUMENTS\"] COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
server=
cleanup() {
  if [[ -n "$server" ]] && kill -0 "$server" 2>/dev/null; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every cookie of its file, whatever display the entry names.
xauth -q -f "$work/server" add :0 . "$cookie" 2>/dev/null
mkfifo "$work/ready"
# shellcheck disable=SC2086
Xvfb -displayfd 3 -auth "$work/server" -nolisten tcp $server_args 3>"$work/ready" \
  2>"$work/xvfb.log" &
server=$!
if ! read -r -t 30 number <"$work/ready"; then
  echo "virtual-display.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
xauth -q -f "$work/client" add ":$number" . "$cookie" 2>/dev/null
export DISPLAY=":$number" XAUTHORITY="$work/client"
set +e
"$@"
status=$?
set -e
exit "$status"
