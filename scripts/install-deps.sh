#!/usr/bin/env bash
# Installs what Vorplen needs on Debian 12 and is not there yet; does nothing when all
# is present. Each README command asks for what it needs:
#   install-deps.sh            building and playing the game
#   install-deps.sh --tests    also running every test
#   install-deps.sh --bench    also building the benchmarks
#   install-deps.sh --assets   also remaking the art and sound
#   install-deps.sh --package  also making and checking the Debian package
#   install-deps.sh --fuzz     also building and running the fuzz targets
# Flags may be combined.
set -euo pipefail

# The build tools and the game's own libraries; libvorbis decodes the sounds. SDL's
# message boxes (the start-up question, the error boxes) draw with the core X fonts,
# which a minimal system lacks.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev
  libpng-dev zlib1g-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  xfonts-base
)
# The tools that make the Debian package and review it: dpkg-shlibdeps works out its
# dependencies, cpack finds the executables with `file`, lintian checks the result.
package_packages=(dpkg-dev file lintian)
# GoogleTest, the virtual display and the tools the whole-program tests drive and
# inspect windows with; the validators of the desktop entry, the AppStream data and the
# manual page; clang, which builds the tree a second time for its warnings, and
# clang-format, which checks the tree's formatting; and the package's tools.
test_packages=(
  libgtest-dev libgmock-dev googletest
  xvfb xauth xdotool x11-utils python3
  desktop-file-utils appstream man-db
  clang clang-format
  "${package_packages[@]}"
)
# Google Benchmark, and the virtual display the side-by-side benchmark draws in.
bench_packages=(libbenchmark-dev xvfb xauth)
# clang and its runtime libraries, which hold libFuzzer and clang's sanitizers.
fuzz_packages=(clang-14 libclang-rt-14-dev)
asset_packages=(libcairo2-dev libfreetype-dev libogg-dev libvorbis-dev fonts-comic-neue)

for flag in "$@"; do
  case "$flag" in
    --tests) packages+=("${test_packages[@]}") ;;
    --bench) packages+=("${bench_packages[@]}") ;;
    --assets) packages+=("${asset_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "install-deps.sh: unknown flag '$flag' (--tests, --bench, --assets, --package, --fuzz)" >&2
       exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
