#!/usr/bin/env bash
# Runs a command with a home folder and base directories of its own, removed afterwards,
# so that no whole-program test reads or writes the kept files of whoever runs it. The
# command runs in a session of its own, and whatever of its process group is left when
# it ends is ended with it: nothing a test started (a game, a copy of it that shows a
# message box, a display server) can outlive the test and hold CTest's output open.
#   scratch_home.sh COMMAND [ARGUMENT]...
set -uo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/vorplen-home-XXXXXX") || exit 1
command=
finish() {
  if [[ -n "$command" ]]; then kill -KILL -- "-$command" 2>/dev/null; fi
  chmod -R u+rwx "$home" 2>/dev/null
  rm -rf "$home"
}
trap finish EXIT
trap 'exit 143' TERM INT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
# A script's background command leads no group: setsid makes it a session's leader in
# place, so $! names its process group.
setsid "$@" &
command=$!
wait "$command"
