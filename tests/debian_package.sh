#!/usr/bin/env bash
# cpack's Debian package of this build: its name, its control fields with the library
# dependencies dpkg-shlibdeps found, the layout Debian asks of a game, and a lintian
# review with no error.
#   debian_package.sh BUILD_DIR VERSION
set -uo pipefail

build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
deb="$out/vorplen_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { ls "$out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == vorplen ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$version" ]] || fail "Version is '$(field Version)'"
[[ "$(field Section)" == games ]] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
  fail "Maintainer '$(field Maintainer)' is not a name with an address"
[[ -z "$(field Homepage)" ]] || fail "a Homepage is given: '$(field Homepage)'"
[[ -n "$(field Description)" ]] || fail "no Description"
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libgl1; do
  [[ "$depends" =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: '$depends'"
done
[[ "$(field Recommends)" == *xfonts-base* ]] || fail "xfonts-base is not recommended"

listing=$(dpkg-deb --contents "$deb")
for path in ./usr/games/vorplen ./usr/share/applications/vorplen.desktop \
  ./usr/share/metainfo/org.vorplen.Vorplen.metainfo.xml ./usr/share/man/man6/vorplen.6.gz \
  ./usr/share/doc/vorplen/copyright ./usr/share/doc/vorplen/changelog.gz \
  ./usr/share/icons/hicolor/256x256/apps/vorplen.png; do
  grep -q " $path$" <<<"$listing" || fail "the package lacks $path"
done
grep -q " ./usr/bin/vorplen -> ../games/vorplen$" <<<"$listing" ||
  fail "/usr/bin/vorplen is not a link to /usr/games/vorplen"

dpkg-deb --extract "$deb" "$out/root"
gzip -t "$out/root/usr/share/man/man6/vorplen.6.gz" || fail "the manual page is not gzip"
[[ "$("$out/root/usr/bin/vorplen" --version)" == "vorplen $version" ]] ||
  fail "the packaged vorplen does not answer with its version"

lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 ||
  fail "lintian reports errors: $(cat "$out/lintian.log")"
grep -v "running with root privileges" "$out/lintian.log" | sed 's/^/lintian: /'

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all package checks passed"
