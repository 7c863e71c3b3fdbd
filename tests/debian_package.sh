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
# What the package needs, not one release's names for it (Debian 13 renamed libpng's
# package libpng16-16t64, for one): every library the game links, and libGL.so.1,
# which SDL opens at run time, must come from a package the Depends names, as dpkg
# knows the package of each on this system; and every Depends clause must be met by
# what this system has installed, so the package installs here.
depends=$(field Depends)
clauses=()
IFS=',' read -ra clauses <<<"$depends"
depends_on() {  # whether a clause of the Depends names this package
  local clause alternative
  for clause in "${clauses[@]}"; do
    IFS='|' read -ra alternatives <<<"$clause"
    for alternative in "${alternatives[@]}"; do
      read -r alternative _ <<<"$alternative"
      [[ "${alternative%%:*}" == "$1" ]] && return 0
    done
  done
  return 1
}
package_of() {  # the package that ships a library file, by its path as the loader found it
  local path=$1 candidate answer
  for candidate in "$path" "$(realpath "$path")" "${path#/usr}" "/usr$path"; do
    answer=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1) && [[ -n "$answer" ]] &&
      { echo "${answer%%:*}"; return 0; }
  done
  return 1
}
dpkg-deb --extract "$deb" "$out/root"
game_binary="$out/root/usr/games/vorplen"
needed=$(objdump -p "$game_binary" | awk '$1 == "NEEDED" { print $2 }')
[[ -n "$needed" ]] || fail "objdump finds no library the game links"
loader_paths=$(ldd "$game_binary")
gl_path=$(ldconfig -p | awk '$1 == "libGL.so.1" && /x86-64/ { print $NF; exit }')
[[ -n "$gl_path" ]] || fail "no libGL.so.1 on this system"
for library in $needed libGL.so.1; do
  if [[ "$library" == libGL.so.1 ]]; then
    path=$gl_path
  else
    path=$(awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }' <<<"$loader_paths")
  fi
  [[ -n "$path" && -e "$path" ]] || { fail "the loader finds no $library"; continue; }
  package=$(package_of "$path") || { fail "no package ships $path ($library)"; continue; }
  depends_on "$package" || fail "Depends lacks $package, which ships $library: '$depends'"
done
met() {  # whether an installed package meets one alternative: "name (op version)"
  local name op version installed
  read -r name op version <<<"${1//[()]/ }"
  name=${name%%:*}
  [[ "$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null)" == "install ok installed" ]] ||
    return 1
  [[ -z "$op" ]] && return 0
  installed=$(dpkg-query -W -f='${Version}' "$name")
  dpkg --compare-versions "$installed" "$op" "$version"
}
for clause in "${clauses[@]}"; do
  IFS='|' read -ra alternatives <<<"$clause"
  satisfied=false
  for alternative in "${alternatives[@]}"; do
    met "$alternative" && { satisfied=true; break; }
  done
  $satisfied || fail "nothing installed here meets the dependency '${clause# }'"
done
[[ "$(field Recommends)" == *xfonts-base* ]] || fail "xfonts-base is not recommended"

listing=$(dpkg-deb --contents "$deb")
for path in ./usr/games/vorplen ./usr/share/applications/org.vorplen.Vorplen.desktop \
  ./usr/share/metainfo/org.vorplen.Vorplen.metainfo.xml ./usr/share/man/man6/vorplen.6.gz \
  ./usr/share/doc/vorplen/copyright ./usr/share/doc/vorplen/changelog.gz \
  ./usr/share/icons/hicolor/256x256/apps/org.vorplen.Vorplen.png \
  ./usr/share/bash-completion/completions/vorplen; do
  grep -q " $path$" <<<"$listing" || fail "the package lacks $path"
done
grep -q " ./usr/bin/vorplen -> ../games/vorplen$" <<<"$listing" ||
  fail "/usr/bin/vorplen is not a link to /usr/games/vorplen"

gzip -t "$out/root/usr/share/man/man6/vorplen.6.gz" || fail "the manual page is not gzip"
debian_entry=$(gzip -dc "$out/root/usr/share/doc/vorplen/changelog.gz" | head -n 1)
[[ "$debian_entry" == "vorplen ($version) "* ]] ||
  fail "the Debian changelog's newest entry is '$debian_entry', not $version"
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
