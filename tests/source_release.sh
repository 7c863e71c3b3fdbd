#!/usr/bin/env bash
# scripts/release.sh: vorplen-VERSION.tar.gz holds the committed tree, every file of it
# with its mode, in one folder vorplen-VERSION/, with the generated art and sound and no
# .git; the same commit gives the same bytes. A release is made from a git checkout:
# in an unpacked release (no git) there is nothing to make, and the check is skipped.
#   source_release.sh SOURCE_DIR VERSION
set -uo pipefail

source_dir=$1
version=$2
if ! command -v git >/dev/null || ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: a release is made from one (skipped)"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

name=vorplen-$version
"$source_dir/scripts/release.sh" "$out/first" >"$out/log" 2>&1 ||
  { cat "$out/log" >&2; echo "FAIL: release.sh failed" >&2; exit 1; }
tarball=$out/first/$name.tar.gz
[[ -f "$tarball" ]] || { ls "$out/first" >&2; echo "FAIL: no $name.tar.gz" >&2; exit 1; }
gzip -t "$tarball" || fail "$name.tar.gz is not gzip"

# One folder, holding the committed tree: the same files, with the same modes.
listing=$(tar -tvzf "$tarball")
outside=$(tar -tzf "$tarball" | grep -v "^$name/" || true)
[[ -z "$outside" ]] || fail "files outside $name/: $outside"
! tar -tzf "$tarball" | grep -q "^$name/\.git\(/\|$\)" || fail "the release holds .git"
committed=$(git -C "$source_dir" ls-tree -r --name-only HEAD | sort)
released=$(tar -tzf "$tarball" | grep -v '/$' | sed "s|^$name/||" | sort)
[[ "$released" == "$committed" ]] ||
  fail "the release's files are not the committed ones:$(diff <(echo "$committed") <(echo "$released") | head -n 20 | sed 's/^/  /')"
while read -r mode _ _ path; do
  [[ "$mode" == 100755 ]] || continue
  grep -q "^-rwx.* $name/$path$" <<<"$listing" || fail "$path is not executable in the release"
done < <(git -C "$source_dir" ls-tree -r HEAD)
# The generated art and sound, the icons and the demos come with it.
for wanted in "data/*.png" "data/*.ogg" "data/icons/*.png" "data/demos/*" CHANGELOG.md; do
  grep -q "^$(sed 's/\./\\./g; s/\*/[^\/]*/g' <<<"$wanted")$" <<<"$released" ||
    fail "the release has no $wanted"
done

# The same commit, the same bytes.
"$source_dir/scripts/release.sh" "$out/second" >/dev/null 2>&1 || fail "release.sh failed a second time"
cmp -s "$tarball" "$out/second/$name.tar.gz" || fail "two releases of one commit differ"

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all release checks passed: $(sed -n 's/^made //p' "$out/log")"
