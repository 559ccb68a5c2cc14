#!/usr/bin/env bash
# Prints what the bar costs while it only shows its clock, memory and processor tools: the processor
# time KovDOK.exe uses over 10 seconds, as a percentage of one core. A figure, not a test.
#   bash scripts/measure-tools-idle.sh [BUILD_DIR [SECONDS]]   (defaults: build, 10; the binaries must be
#   built). The kernel counts in ticks of 10 ms, so 10 s resolve 0.1 %; a longer run resolves more.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bin=$build/win32/bin
here=$(cd "$(dirname "$0")" && pwd)
seconds=${2:-10}

bash "$here/wine-env.sh" start "$build" >/dev/null
trap 'bash "$here/wine-env.sh" stop "$build"' EXIT
# shellcheck disable=SC1091
. "$build/wine/env"
export DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINEARCH
answer() { wine "$bin/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1; }

# A first run: the first-run set has the clock, the memory gauges and the processor gauge.
(cd "$bin" && exec wine KovDOK.exe </dev/null >/dev/null 2>&1) &
pid=$!
answer Warning OK
answer 'Data Path' OK 'C:\kovdata'
answer 'KovDOK Setup' No
answer 'KovDOK Setup' No
sleep 5  # let start-up and the first samples settle

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "KovDOK.exe with the three monitor tools: %.2f %% of one core over %d s\n", 100 * t / hz / s, s }'

wine "$bin/app_answer.exe" close 'KovDOK V6.01' </dev/null >/dev/null 2>&1
answer KovDOK Yes
wait "$pid" || true
