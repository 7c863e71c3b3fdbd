#!/usr/bin/env bash
# The bash completion (packaging/vorplen.bash-completion) as bash runs it: every option
# of the game's usage is offered, and nothing else; a prefix narrows them; after
# --record come files, after --playdemo and --timedemo the game's demos and files, in
# both "--option VALUE" and "--option=VALUE" forms.
#   bash_completion.sh COMPLETION VORPLEN
set -uo pipefail

completion=$1
vorplen=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# What the completion offers for a command line, the last word being the one completed,
# one reply a line, sorted; run in the scratch folder, where the files below stand.
# bash splits words at "=" as readline does, so "--record=" arrives as "--record" "=".
offers() {
  (cd "$scratch/files" && bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
    _vorplen vorplen "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@") | sed '/^$/d' | sort
}
expect() {
  local wanted got
  wanted=$(sed '/^$/d' <<<"$1" | sort)
  shift
  got=$(offers "$@")
  [[ "$got" == "$wanted" ]] || fail "'$*' offers [$(echo $got)], not [$(echo $wanted)]"
}

mkdir -p "$scratch/files/games" && touch "$scratch/files/game.vps" "$scratch/files/bug report.vps"

# Every option of the usage, and only those, for an empty word and for "-" or "--".
usage=$("$vorplen" --help | awk '/^  --/ { print $1 }' | sort)
[[ -n "$usage" ]] || fail "vorplen --help lists no options"
for word in "" - --; do
  expect "$usage" vorplen "$word"
done
for option in $usage; do
  offers vorplen "" | grep -qx -- "$option" || fail "the completion lacks $option of the usage"
done
expect "$(printf '%s\n' --playdemo)" vorplen --play
expect "$(printf '%s\n' --record --reset-scores)" vorplen --re
expect "$(printf '%s\n' --scores)" vorplen --windowed --sc

# The arguments: files for --record, the demos and files for the two demo options.
files=$(printf '%s\n' "bug report.vps" game.vps games)
expect "$files" vorplen --record ""
expect "$(printf '%s\n' game.vps games)" vorplen --record ga
expect "$files" vorplen --record =
expect "$(printf '%s\n' game.vps games)" vorplen --record = ga
for option in --playdemo --timedemo; do
  expect "$(printf '%s\n' busy calm "$files")" vorplen "$option" ""
  expect "$(printf '%s\n' busy "bug report.vps")" vorplen "$option" b
  expect "calm" vorplen --windowed "$option" = c
done
# A word that is not an option after one that takes none is a stray word: nothing.
expect "" vorplen --windowed g

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all completion checks passed"
