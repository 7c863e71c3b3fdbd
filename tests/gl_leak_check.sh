#!/usr/bin/env bash
# The leak checker passes over the GL driver's own allocations, and nothing of ours: a
# GL context and a frame leave no report, and a buffer of ours lost in the same run is
# reported, alone, with its own function in the stack, and fails the run.
#   gl_leak_check.sh PROBE   (tests/leaks/gl_leak_probe, from a sanitizer build)
set -uo pipefail

probe=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$probe" >"$out/clean.log" 2>&1
status=$?
if [[ $status -eq 3 ]]; then
  cat "$out/clean.log" >&2
  [[ "${VORPLEN_REQUIRE_GL:-}" == 1 ]] && { echo "FAIL: no GL context, and this run requires one" >&2; exit 1; }
  echo "no GL context: skipped"
  exit 0
fi
[[ $status -eq 0 ]] || fail "a GL context and a frame end with exit $status:$(sed 's/^/  /' "$out/clean.log")"
! grep -q "detected memory leaks" "$out/clean.log" ||
  fail "a GL context and a frame leave a leak report:$(sed 's/^/  /' "$out/clean.log")"

"$probe" --leak-ours >"$out/ours.log" 2>&1
status=$?
[[ $status -ne 0 ]] || fail "a lost buffer of ours did not fail the run"
grep -q "detected memory leaks" "$out/ours.log" || fail "a lost buffer of ours is not reported"
grep -q "^Direct leak of 4242 byte(s) in 1 object(s)" "$out/ours.log" ||
  fail "the report does not name our 4242 bytes"
grep -q "LoseABufferOfOurs" "$out/ours.log" || fail "the report's stack does not reach our function"
grep -q "SUMMARY: AddressSanitizer: 4242 byte(s) leaked in 1 allocation(s)" "$out/ours.log" ||
  fail "the report holds more than our buffer"
[[ $failures -eq 0 ]] || sed 's/^/  /' "$out/ours.log" >&2

# What the rules passed over here (none where the driver leaves nothing).
sed -n '/^Suppressions used:/,/^-----/p' "$out/clean.log" | grep -E '^ +[0-9]+ +[0-9]+ ' |
  sed 's/^/passed over: /'

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all leak checks passed"
