#!/usr/bin/env bash
# Runs every suite: the native unit tests, then the Wine suite and end-to-end scripts in a private
# Xvfb display and Wine prefix. Prints each CTest summary and a total; non-zero on any failure.
set -uo pipefail
build=${1:?build dir}
jobs=$(nproc 2>/dev/null || echo 2)

total_pass=0
total_fail=0
count() {  # reads CTest's "N% tests passed, F tests failed out of T"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    total_fail=$((total_fail + 1))
    return
  fi
  local failed all
  failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  all=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  total_fail=$((total_fail + failed))
  total_pass=$((total_pass + all - failed))
}

status=0
echo "== native unit tests"
ctest --test-dir "$build/native" -j "$jobs" --output-on-failure 2>&1 | tee "$build/native-ctest.log" | \
  grep -vE '^ +Start ' || true
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
count "$build/native-ctest.log"

echo "== Wine tests"
bash "$(dirname "$0")/wine-env.sh" start "$build"
trap 'bash "$(dirname "$0")/wine-env.sh" stop "$build"' EXIT
ctest --test-dir "$build/win32" -j "$jobs" --output-on-failure 2>&1 | tee "$build/win32-ctest.log" | \
  grep -vE '^ +Start ' || true
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
count "$build/win32-ctest.log"

echo
echo "tests: $total_pass passed, $total_fail failed"
[ "$total_fail" -eq 0 ] || status=1
exit $status
