#!/usr/bin/env bash
# Every benchmark, one table: the native ones (hot-key test, layout), then under Wine in one private
# world the start-up with and without the icon cache, a save and a relayout of a running bar, and
# the idle bar with every tool. Each figure is a median of ROUNDS (idle: of 3 periods of 10 s), so
# that a busy machine moves it less; the load is printed before and after, as `uptime` gives it.
#   bench.sh BUILD_DIR [ROUNDS]   (make bench: BENCH_ROUNDS, default 9)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
bench_args "$@"
KOV_BENCH_ROWS=$(mktemp)
export KOV_BENCH_ROWS
before=$(uptime)
trap 'rm -f "$KOV_BENCH_ROWS"' EXIT

# A benchmark that fails is named below the table and makes the command fail; the others still run.
failed=()
run() { bash "$here/$1" "${@:2}" || failed+=("$1"); }

echo "native benchmarks..." >&2
run bench-native.sh "$build" "$rounds"

echo "Wine benchmarks..." >&2
bash "$here/wine-env.sh" start "$build" >/dev/null
trap 'bash "$here/wine-env.sh" stop "$build" >/dev/null 2>&1 || true; rm -f "$KOV_BENCH_ROWS"' EXIT
export KOV_BENCH_WORLD=1
run bench-startup.sh "$build" "$rounds"
run bench-bar.sh "$build" "$rounds"
run measure-tools-idle.sh "$build" 10 3

echo
echo "load before: $before"
echo "load after:  $(uptime)"
echo
bench_table <"$KOV_BENCH_ROWS"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
