#!/usr/bin/env bash
# The native benchmarks (Google Benchmark, tests/bench/*_bench.cpp) in a Release tree of their own,
# -O2 and without sanitizers: the hot-key test that the keyboard hook runs on every keystroke, the
# layout of a bar of 1000 items and a keystroke in the find box over 1000 items. Medians of ROUNDS
# repetitions, in processor time per call.
#   bench-native.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
build=${1:?build dir}
rounds=${2:-9}
tree=$build/bench
bash "$here/install-deps.sh" libbenchmark-dev
cmake -S "$here/.." -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKOV_SANITIZERS=OFF >/dev/null
ninja -C "$tree" --quiet benchmarks
out=$tree/benchmarks.csv
"$tree/benchmarks" --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=csv >/dev/null

# The median's processor time per call, in UNIT (ns or us), of the benchmark NAME.
cpu() {
  awk -F, -v name="\"$1_median\"" -v unit="$2" '
    $1 == name { t = $4; u = $5; gsub(/"/, "", u)
                 f = (u == "ns" ? 1 : u == "us" ? 1e3 : u == "ms" ? 1e6 : 1e9) / (unit == "us" ? 1e3 : 1)
                 printf (unit == "ns" ? "%.1f" : "%.2f"), t * f; found = 1 }
    END { if (!found) exit 1 }' "$out"
}
bench_row "hot-key test per keystroke that is not the hot key (native, -O2)" "$(cpu BM_NonMatchingKeystroke ns)" ns \
  "the hot key itself: $(cpu BM_MatchingKeystroke ns) ns"
bench_row "layout plan of 1000 items (pure code, native, -O2)" "$(cpu BM_PlanLayout/1000 us)" "us" \
  "a user's resize of the same bar, snap and plan: $(cpu BM_UserResize/1000 us) us"
bench_row "find box, one keystroke over 1000 items (pure code, native, -O2)" "$(cpu BM_FindKeystroke/1000 us)" "us" \
  "opening the box, all 1000 folded: $(cpu BM_FindOpen/1000 us) us; one frame at 60 Hz: 16667 us"
bench_done
