#!/usr/bin/env bash
# Builds the fuzz targets with the installed clang (AddressSanitizer, UndefinedBehaviorSanitizer and
# libFuzzer, in build-fuzz/) and runs them side by side for a given time:
#   fuzz.sh SECONDS [TARGET...]      (every target of fuzz/ when none is named)
# Each target starts from its seeds in fuzz/corpus/NAME/ and grows its own corpus in
# build-fuzz/corpus/NAME/; an input that fails is kept in build-fuzz/findings/NAME/ and
# its log in build-fuzz/logs/NAME.log. Prints each target's executions, speed and corpus
# size; exits non-zero when any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in fuzz/fuzz_*.cpp; do
    name=${source#fuzz/fuzz_}
    targets+=("${name%.cpp}")
  done
fi

# No single allocation above this: the decoders' own limits are far below it.
malloc_limit_mb=256
rss_limit_mb=2048
input_timeout_s=10

scripts/install-deps.sh --fuzz
build=build-fuzz

# The clang that is installed: the release's own (clang, 14 on Debian 12 and 19 on 13),
# else the newest clang-N; the first that links a fuzz target with both sanitizers.
find_clang() {
  local candidates=(clang++) probe
  mapfile -t -O 1 candidates < <(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -t- -k2 -rn -u)
  probe=$(mktemp -d)
  for cxx in "${candidates[@]}"; do
    command -v "$cxx" >/dev/null || continue
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
      >"$probe/probe.cpp"
    if "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
      rm -rf "$probe"
      command -v "$cxx"
      return 0
    fi
  done
  rm -rf "$probe"
  return 1
}
cxx=$(find_clang) || { echo "fuzz.sh: no clang here links libFuzzer with the sanitizers" >&2; exit 1; }
cc=${cxx/clang++/clang}
echo "fuzz.sh: $("$cxx" --version | head -n 1)"
# A build folder made with another clang starts afresh.
if [[ -f "$build/CMakeCache.txt" ]] &&
  ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$cxx" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORPLEN_FUZZ=ON -DVORPLEN_TESTS=OFF -DVORPLEN_BENCH=OFF \
  >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/logs"
pids=()
for name in "${targets[@]}"; do
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -malloc_limit_mb="$malloc_limit_mb" -rss_limit_mb="$rss_limit_mb" \
    -timeout="$input_timeout_s" -artifact_prefix="$build/findings/$name/" \
    "$build/corpus/$name" "fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  log="$build/logs/$name.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  corpus=$(find "$build/corpus/$name" -type f | wc -l)
  if [[ $status -eq 0 ]]; then
    echo "fuzz $name: $runs runs, $speed per second, corpus $corpus inputs, no fault"
  else
    echo "fuzz $name: FAULT (exit $status) after $runs runs; see $log and $build/findings/$name/"
    grep -m1 -E 'ERROR: |SUMMARY: ' "$log" || true
    failed=1
  fi
done
exit "$failed"
