#!/usr/bin/env bash
# Installs what is missing, makes the Release build with Debian's hardening flags and
# packs it into vorplen_<version>_<arch>.deb in the top folder, then has lintian
# review the package: the command fails on any error lintian reports.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVORPLEN_TESTS=OFF -DVORPLEN_BENCH=OFF \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  >/dev/null
cmake --build build-package -j"$(nproc)"

rm -f build-package/vorplen_*.deb
(cd build-package && cpack)
deb=$(cd build-package && ls vorplen_*.deb)
cp "build-package/$deb" .
echo "lintian $deb:"
lintian --info "$deb"
echo "made $deb"
