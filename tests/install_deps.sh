#!/usr/bin/env bash
# scripts/install-deps.sh on systems without apt-get, faked: an os-release file of our
# own (VORPLEN_OS_RELEASE) and a PATH that holds only the stand-ins each case gives it.
# On Fedora it prints Fedora's packages, offers the dnf command where dnf is found, runs
# nothing and exits non-zero; it goes on (exit 0) when rpm says all are installed; each
# system's list is the README's "Other systems" row; an unknown system exits non-zero
# and says what the game needs.
#   install_deps.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
script=$source_dir/scripts/install-deps.sh
readme=$source_dir/README.md
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A system: its os-release lines, and the stand-in commands on its PATH (each records
# that it ran, and answers with the exit code given: "rpm=0").
fake_system() {
  local name=$1 release=$2
  shift 2
  rm -rf "$scratch/$name" && mkdir -p "$scratch/$name/bin"
  printf '%s\n' "$release" >"$scratch/$name/os-release"
  local stand_in
  for stand_in in "$@"; do
    printf '#!%s\necho "$0 $*" >>"%s/ran"\nexit %s\n' "$BASH" "$scratch/$name" "${stand_in#*=}" \
      >"$scratch/$name/bin/${stand_in%%=*}"
    chmod +x "$scratch/$name/bin/${stand_in%%=*}"
  done
}
# Runs the script on a faked system; its standard error lands in $scratch/NAME/said.
run_on() {
  local name=$1
  shift
  env -i PATH="$scratch/$name/bin" VORPLEN_OS_RELEASE="$scratch/$name/os-release" \
    "$BASH" "$script" "$@" >"$scratch/$name/out" 2>"$scratch/$name/said"
}
said() { cat "$scratch/$name/out" "$scratch/$name/said"; }
# The packages the script printed for the system: the line under "these packages:".
printed_list() { sed -n '/these packages:$/{n;s/^ *//;p;q}' "$scratch/$1/said"; }
# The packages of the README's "Other systems" row that starts with this name.
readme_list() {
  sed -n '/^## Other systems/,/^## /p' "$readme" |
    awk -F'|' -v row="$1" '{ name = $2; gsub(/^ +| +$/, "", name) } name == row { print $4 }' |
    tr -d '`' | sed 's/^ *//; s/ *$//'
}

# Fedora: the list, the dnf command offered (and not run), nothing else run, exit 1.
fedora='NAME="Fedora Linux"
ID=fedora
VERSION_ID=41
PRETTY_NAME="Fedora Linux 41 (Workstation Edition)"'
name=fedora
fake_system fedora "$fedora" dnf=0 sudo=0
run_on fedora
status=$?
[[ $status -ne 0 ]] || fail "on Fedora the script exits 0"
fedora_list=$(readme_list Fedora)
[[ -n "$fedora_list" ]] || fail "the README has no Fedora row"
[[ "$(printed_list fedora)" == "$fedora_list" ]] ||
  fail "on Fedora it prints [$(printed_list fedora)], the README [$fedora_list]: $(said)"
grep -q "Fedora Linux 41" "$scratch/fedora/said" || fail "on Fedora it does not name the system: $(said)"
grep -qx "  sudo dnf install $fedora_list" "$scratch/fedora/said" ||
  fail "on Fedora it does not offer the dnf command: $(said)"
[[ ! -e "$scratch/fedora/ran" ]] || fail "on Fedora it ran $(cat "$scratch/fedora/ran")"

# Fedora with rpm: all installed goes on quietly; one missing is named, and exits 1.
fake_system fedora-ready "$fedora" rpm=0
run_on fedora-ready
status=$?
[[ $status -eq 0 ]] || fail "on Fedora with every package installed it exits $status: $(cat "$scratch/fedora-ready/said")"
[[ ! -s "$scratch/fedora-ready/said" ]] || fail "on a ready Fedora it says: $(cat "$scratch/fedora-ready/said")"
fake_system fedora-short "$fedora"
printf '#!%s\n[[ "$*" == *SDL2_mixer-devel* ]] && exit 1\nexit 0\n' "$BASH" >"$scratch/fedora-short/bin/rpm"
chmod +x "$scratch/fedora-short/bin/rpm"
run_on fedora-short
status=$?
[[ $status -ne 0 ]] || fail "on Fedora without SDL2_mixer-devel it exits 0"
grep -qx "Of these, not installed: SDL2_mixer-devel" "$scratch/fedora-short/said" ||
  fail "on Fedora without SDL2_mixer-devel it does not say so: $(cat "$scratch/fedora-short/said")"
# The tests' packages are named for Debian only: asked for, it says so and exits 1.
run_on fedora-ready --tests
status=$?
[[ $status -ne 0 ]] || fail "on Fedora --tests exits 0"
grep -q "named for Debian only" "$scratch/fedora-ready/said" ||
  fail "on Fedora --tests does not say its packages are Debian's: $(cat "$scratch/fedora-ready/said")"

# Every system of the README's table: the list it prints there is the row's.
while IFS='|' read -r row release; do
  name=${row// /-}
  fake_system "$name" "$(printf '%b' "$release")"
  run_on "$name"
  status=$?
  [[ $status -ne 0 ]] || fail "on $row the script exits 0"
  wanted=$(readme_list "$row")
  [[ -n "$wanted" ]] || { fail "the README has no row '$row'"; continue; }
  [[ "$(printed_list "$name")" == "$wanted" ]] ||
    fail "on $row it prints [$(printed_list "$name")], the README [$wanted]"
done <<'SYSTEMS'
Debian 12 and 13|ID=debian\nVERSION_ID="13"\nPRETTY_NAME="Debian GNU/Linux 13 (trixie)"
Ubuntu 24.04|ID=ubuntu\nID_LIKE=debian\nPRETTY_NAME="Ubuntu 24.04 LTS"
Fedora|ID="rocky"\nID_LIKE="rhel centos fedora"\nPRETTY_NAME="Rocky Linux 9"
Arch|ID=arch\nPRETTY_NAME="Arch Linux"
openSUSE|ID="opensuse-tumbleweed"\nID_LIKE="opensuse suse"\nPRETTY_NAME="openSUSE Tumbleweed"
SYSTEMS
# The table has no row the script does not know.
rows=$(sed -n '/^## Other systems/,/^## /p' "$readme" | awk -F'|' 'NR > 0 && /^\| [A-Za-z]/ { print $2 }' |
  sed 's/^ *//; s/ *$//' | grep -v '^system$')
[[ "$(echo "$rows" | tr '\n' ',')" == "Debian 12 and 13,Ubuntu 24.04,Fedora,Arch,openSUSE," ]] ||
  fail "the README's systems are [$(echo $rows)]"

# A system it does not know: no list, what the game needs in words, exit 1.
name=unknown
fake_system unknown 'ID=gentoo
PRETTY_NAME="Gentoo Linux"'
run_on unknown
status=$?
[[ $status -ne 0 ]] || fail "on Gentoo the script exits 0"
grep -q "does not know the packages of Gentoo Linux" "$scratch/unknown/said" ||
  fail "on Gentoo it does not say it knows no packages: $(said)"
grep -q "SDL2_mixer" "$scratch/unknown/said" || fail "on Gentoo it does not name what the game needs"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all install-deps checks passed"
