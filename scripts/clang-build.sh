#!/usr/bin/env bash
# Builds everything (the game, its tools, tests and benchmarks) with clang as well, every
# warning an error, so that the tree stays clean with both compilers. Runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests --bench
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVORPLEN_WERROR=ON >/dev/null
cmake --build build-clang -j"$(nproc)"
echo "clang build: no warnings"
