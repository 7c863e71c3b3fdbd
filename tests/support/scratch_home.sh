#!/usr/bin/env bash
# Runs a command with a home folder and base directories of its own, removed afterwards,
# so that no whole-program test reads or writes the kept files of whoever runs it.
#   scratch_home.sh COMMAND [ARGUMENT]...
set -uo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/vorplen-home-XXXXXX") || exit 1
trap 'chmod -R u+rwx "$home" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
"$@"
