#!/usr/bin/env bash
# Makes the source release: vorplen-<version>.tar.gz, the tree as committed (HEAD, with
# the generated art and sound of data/, which are committed), in one folder
# vorplen-<version>/, with no .git. It builds and tests outside git: both README
# commands work in its unpacked folder. The version is project(VERSION) of
# CMakeLists.txt, the one place it is set.
#   release.sh [OUT_DIR]      (the top folder when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-.}

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "release.sh: a release is made from a git checkout, and this tree is not one" >&2
  exit 1
fi
version=$(sed -n 's/^project(Vorplen VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "release.sh: no project(Vorplen VERSION ...) in CMakeLists.txt" >&2; exit 1; }
name=vorplen-$version
[[ -z "$(git status --porcelain --untracked-files=no)" ]] ||
  echo "release.sh: the tree has changes that are not committed; the release is of HEAD without them" >&2

mkdir -p "$out"
tarball=$out/$name.tar.gz
# The files' times are the commit's and gzip keeps no name or time: the same commit
# gives the same bytes.
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$tarball.partial"
mv "$tarball.partial" "$tarball"
echo "made $tarball: $(git rev-parse --short HEAD), $(tar -tzf "$tarball" | grep -vc '/$') files, $(du -k "$tarball" | cut -f1) KB"
