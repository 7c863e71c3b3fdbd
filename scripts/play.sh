#!/usr/bin/env bash
# Installs what is missing, builds Vorplen and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORPLEN_TESTS=OFF -DVORPLEN_BENCH=OFF >/dev/null
cmake --build build --target vorplen -j"$(nproc)"
exec build/vorplen "$@"
