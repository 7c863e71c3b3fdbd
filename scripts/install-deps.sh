#!/usr/bin/env bash
# Installs what Vorplen needs and is not there yet; does nothing when all is present.
# Each README command asks for what it needs:
#   install-deps.sh            building and playing the game
#   install-deps.sh --tests    also running every test
#   install-deps.sh --bench    also building the benchmarks
#   install-deps.sh --assets   also remaking the art and sound
#   install-deps.sh --package  also making and checking the Debian package
#   install-deps.sh --fuzz     also building and running the fuzz targets
# Flags may be combined.
#
# With apt-get (Debian 12 and 13, where every README command is tried, and Ubuntu) it
# installs them. On a system without apt-get it installs nothing: it prints the packages
# that build and play the game there, as /etc/os-release names the system, with the
# command that installs them where it finds dnf, pacman or zypper, and exits with code 1
# (unless the system's own rpm or pacman says they are all installed, when it exits 0).
# The README's "Other systems" table lists the same packages (a test keeps them alike).
# VORPLEN_OS_RELEASE reads another os-release file in place of /etc/os-release.
set -euo pipefail
# VORPLEN_NO_INSTALL=1: the packages are there, build with what is installed.
[[ "${VORPLEN_NO_INSTALL:-}" == 1 ]] && exit 0

# The packages that build and play the game, for each system. The build tools and the
# game's own libraries; libvorbis decodes the sounds; Mesa's drivers draw; SDL's message
# boxes (the error boxes of a game that cannot start) draw with the core X fonts, which
# a minimal system lacks. The Debian names hold on Debian 12 and 13 and on Ubuntu 24.04.
debian_packages=(
  build-essential cmake pkgconf
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev
  libpng-dev zlib1g-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  xfonts-base
)
fedora_packages=(
  gcc-c++ make cmake pkgconf-pkg-config
  SDL2-devel SDL2_mixer-devel libvorbis-devel
  libpng-devel zlib-devel
  mesa-libGL-devel mesa-libGLU-devel mesa-dri-drivers
  xorg-x11-fonts-misc
)
arch_packages=(
  base-devel cmake pkgconf
  sdl2 sdl2_mixer libvorbis
  libpng zlib
  mesa glu
  xorg-fonts-misc
)
opensuse_packages=(
  gcc-c++ make cmake pkgconf-pkg-config
  libSDL2-devel libSDL2_mixer-devel libvorbis-devel
  libpng16-devel zlib-devel
  Mesa-libGL-devel glu-devel Mesa-dri
  xorg-x11-fonts-core
)

# The rest is for apt-get (Debian and Ubuntu), where every README command runs.
# The tools that make the Debian package and review it: dpkg-shlibdeps works out its
# dependencies, cpack finds the executables with `file`, lintian checks the result.
package_packages=(dpkg-dev file lintian)
# GoogleTest, the virtual display and the tools the whole-program tests drive and
# inspect windows with (xwd takes a window's picture, and Xlib's headers build the
# window manager's close they send); a small window manager (openbox) that keeps the
# desktop's window states, as a player's does; Xorg's dummy driver and xrandr, for a
# desktop of two displays, which Xvfb cannot make; the validators of the desktop entry,
# the AppStream data and the manual page; clang, which builds the tree a second time
# for its warnings, and clang-format, which checks the tree's formatting; and the
# package's tools.
test_packages=(
  libgtest-dev libgmock-dev googletest
  xvfb xauth xdotool x11-utils x11-apps libx11-dev python3
  openbox xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  desktop-file-utils appstream man-db
  clang clang-format
  "${package_packages[@]}"
)
# Google Benchmark, and the virtual display the side-by-side benchmark draws in.
bench_packages=(libbenchmark-dev xvfb xauth)
# The release's own clang and its runtime libraries, which hold libFuzzer and clang's
# sanitizers (clang 14 on Debian 12, 19 on Debian 13): these names follow the release.
fuzz_packages=(clang libclang-rt-dev)
asset_packages=(libcairo2-dev libfreetype-dev libogg-dev libvorbis-dev fonts-comic-neue)

packages=("${debian_packages[@]}")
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

# The system's name and family, from the os-release file's ID, ID_LIKE and PRETTY_NAME.
os_release=${VORPLEN_OS_RELEASE:-/etc/os-release}
os_id="" os_like="" os_name=""
if [[ -r "$os_release" ]]; then
  while IFS='=' read -r key value; do
    value=${value%\"} value=${value#\"} value=${value%\'} value=${value#\'}
    case "$key" in
      ID) os_id=$value ;;
      ID_LIKE) os_like=$value ;;
      PRETTY_NAME) os_name=$value ;;
    esac
  done <"$os_release"
fi

# Without apt-get: the list for this system, and the command where its tool is here.
if ! command -v apt-get >/dev/null; then
  family=""
  for name in $os_id $os_like; do
    case "$name" in
      debian | ubuntu) family=debian ;;
      fedora | rhel | centos) family=fedora ;;
      arch) family=arch ;;
      opensuse* | suse | sles) family=opensuse ;;
    esac
    [[ -n "$family" ]] && break
  done
  system=${os_name:-${os_id:-this system}}
  if [[ -z "$family" ]]; then
    echo "install-deps.sh: no apt-get here, and Vorplen does not know the packages of $system." >&2
    echo "It builds with a C++20 compiler, CMake 3.25 or later and pkg-config, against SDL2," >&2
    echo "SDL2_mixer, libvorbis, libpng, zlib, OpenGL and GLU (Mesa), and plays with Mesa's" >&2
    echo "drivers and the core X fonts; the README's \"Other systems\" table names the packages" >&2
    echo "for Ubuntu, Fedora, Arch and openSUSE. With them installed, VORPLEN_NO_INSTALL=1" >&2
    echo "builds with what is there." >&2
    exit 1
  fi
  declare -n wanted="${family}_packages"
  # What the system's own package query says is missing, where it has one.
  missing=() queried=false
  case "$family" in
    fedora | opensuse)
      if command -v rpm >/dev/null; then
        queried=true
        for package in "${wanted[@]}"; do
          rpm -q --whatprovides "$package" >/dev/null 2>&1 || missing+=("$package")
        done
      fi ;;
    arch)
      if command -v pacman >/dev/null; then
        queried=true
        mapfile -t missing < <(pacman -T "${wanted[@]}" || true)
      fi ;;
  esac
  if $queried && [[ ${#missing[@]} -eq 0 && $# -eq 0 ]]; then
    exit 0
  fi
  echo "install-deps.sh: no apt-get here, so nothing is installed." >&2
  echo "On $system, Vorplen builds and plays with these packages:" >&2
  echo "  ${wanted[*]}" >&2
  [[ ${#missing[@]} -gt 0 ]] && echo "Of these, not installed: ${missing[*]}" >&2
  case "$family" in
    fedora) tool=dnf command="dnf install ${wanted[*]}" ;;
    arch) tool=pacman command="pacman -S --needed ${wanted[*]}" ;;
    opensuse) tool=zypper command="zypper install ${wanted[*]}" ;;
    *) tool="" command="" ;;
  esac
  if [[ -n "$tool" ]] && command -v "$tool" >/dev/null; then
    echo "Install them with:" >&2
    echo "  sudo $command" >&2
  fi
  if [[ $# -gt 0 ]]; then
    echo "What $* needs beyond them is named for Debian only (scripts/install-deps.sh)." >&2
  fi
  echo "Then run the command again (VORPLEN_NO_INSTALL=1 builds with what is there)." >&2
  exit 1
fi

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
