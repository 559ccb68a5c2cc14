#!/usr/bin/env bash
# What the bar costs while it sits idle with 200 program items and every tool showing (clock, memory,
# preferences, processor, drive, run, notes, exit and print tools): the processor time KovDOK.exe
# uses, as a percentage of one core, and its private resident memory, beside a bare Win32 window
# program running at the same time. A first period lets the start settle; the figure is the median
# of ROUNDS periods of SECONDS each. Figures, not a test.
#   bash scripts/measure-tools-idle.sh [BUILD_DIR [SECONDS [ROUNDS]]]   (defaults: build, 10, 3; the
#   binaries must be built). The kernel counts in ticks of 10 ms, so 10 s resolve 0.1 %; the sum over
#   all periods is given as well.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
rounds=${3:-3}
bin=$build/win32/bin
bench_world "$build"
bench_seed_200 'ICON=KOVPERF,,,KOVPERF,0,Performance,{=},#0@0| ' 'ICON=KOVDRIVE,,C:\,KOVDRIVE,0,Disk Tool,{=},#0@0| ' \
  'ICON=KOVRUN,,,KOVRUN,0,RUN Tool,{=},#0@0| ' 'ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| ' \
  'ICON=KOVEXIT,,,KOVEXIT,0,EXIT Tool,{=},#0@0| ' 'ICON=KOVPRINT,,,KOVPRINT,0,Print Tool,{=},#0@0| '

(cd "$bin" && exec wine KovDOK.exe </dev/null >/dev/null 2>&1) &
bar=$!
(cd "$bin" && exec wine kov_bare_window.exe </dev/null >/dev/null 2>&1) &
bare=$!
finish() {
  wine "$bin/app_answer.exe" close 'KovDOK V6.01' </dev/null >/dev/null 2>&1 || true
  wine "$bin/app_answer.exe" close Bare </dev/null >/dev/null 2>&1 || true
  wait "$bar" "$bare" 2>/dev/null || true
}
wine "$bin/kov_waitshown.exe" 'KovDOK V6.01' </dev/null >/dev/null 2>&1 || { echo "the bar did not show" >&2; finish; exit 1; }
wine "$bin/kov_waitshown.exe" Bare </dev/null >/dev/null 2>&1 || { echo "the bare window did not show" >&2; finish; exit 1; }

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
bar_cpu=() bare_cpu=() bar_all=0
for r in $(seq 0 "$rounds"); do
  b0=$(ticks "$bar") w0=$(ticks "$bare")
  sleep "$seconds"  # the measured period
  b1=$(ticks "$bar") w1=$(ticks "$bare")
  [ "$r" -eq 0 ] && continue  # the start settling
  bar_cpu+=("$(percent $((b1 - b0)))")
  bar_all=$((bar_all + b1 - b0))
  bare_cpu+=("$(percent $((w1 - w0)))")
  echo "idle round $r/$rounds (% of one core): bar ${bar_cpu[-1]}, bare ${bare_cpu[-1]}" >&2
done
# Private resident memory (Linux's count of the Wine process's own pages), in MB.
private() { awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { printf "%.1f", kb / 1024 }' "/proc/$1/smaps_rollup"; }
bar_mem=$(private "$bar") bare_mem=$(private "$bare")
finish

bench_row "idle processor time, 200 items and every tool showing, median of $rounds x $seconds s" \
  "$(median "${bar_cpu[@]}")" "% of one core" \
  "over all $((rounds * seconds)) s: $(awk -v t="$bar_all" -v hz="$hz" -v s=$((rounds * seconds)) 'BEGIN { printf "%.2f", 100 * t / hz / s }') %; bare Win32 window at the same time: $(median "${bare_cpu[@]}") % (goal: 0 %)"
bench_row "private resident memory of the same bar (Wine process)" "$bar_mem" MB \
  "bare Win32 window: $bare_mem MB (difference $(awk -v a="$bar_mem" -v b="$bare_mem" 'BEGIN { printf "%.1f", a - b }') MB)"
bench_done
