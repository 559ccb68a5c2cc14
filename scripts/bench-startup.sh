#!/usr/bin/env bash
# Start-up benchmark under Wine: time from process start to the visible bar (not the splash window)
# and to the bar with every shown window painted, for a bar of 200 program items, in alternate rounds
# of one run: a bare Win32 window program, the bar with a warm icon cache, and the bar with
# "DisableICache" = "Yes". Medians of ROUNDS; then the icons extracted from program files from
# start to painted to close (relay trace of ExtractIconA): warm, with the cache disabled and without a cache.
#   bench-startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
bench_args "$@"
bench_world "$build"
# shellcheck disable=SC2119  # no tools in this bar
bench_seed_200
cache=$WINEPREFIX/drive_c/kovbench/KOV_DOK.BCF
rm -f "$cache"

clock=$bin/kov_startclock.exe
start() { wine "$clock" --painted "$@" </dev/null 2>/dev/null | tr -d '\r'; }
cache_off() { wine reg add "$bench_key" /v DisableICache /t REG_SZ /d Yes /f </dev/null >/dev/null 2>&1; }
cache_on() { wine reg delete "$bench_key" /v DisableICache /f </dev/null >/dev/null 2>&1 || true; }
# Warm-up: the first close writes the icon cache and the slots; a second start reads them.
wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null >/dev/null 2>&1
wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null >/dev/null 2>&1
[ -s "$cache" ] || { echo "no icon cache was written" >&2; exit 1; }
start "$bin/kov_bare_window.exe" >/dev/null

# Each start is ended without a save, so the cache and the stored slots stay as the warm-up left them.
bare=() warm=() off=()
for r in $(seq "$rounds"); do
  bare+=("$(start "$bin/kov_bare_window.exe")")
  warm+=("$(start --title KovDOK "$bin/KovDOK.exe")")
  cache_off
  off+=("$(start --title KovDOK "$bin/KovDOK.exe")")
  cache_on
  echo "start-up round $r/$rounds (visible painted, ms): bare ${bare[-1]}, warm ${warm[-1]}, no cache ${off[-1]}" >&2
done
# The median of field 1 (visible) or 2 (painted) of the rounds given, in whole ms.
mid() { local f=$1; shift; printf '%s\n' "$@" | awk -v f="$f" '{ print $f }' | sort -g |
        awk '{ v[NR] = $1 } END { printf "%.0f", v[int((NR + 1) / 2)] }'; }
bv=$(mid 1 "${bare[@]}") bp=$(mid 2 "${bare[@]}")
wv=$(mid 1 "${warm[@]}") wp=$(mid 2 "${warm[@]}")
ov=$(mid 1 "${off[@]}") op=$(mid 2 "${off[@]}")

# Icons extracted from files by a start, the paint of the shown page and the close (which saves the
# cache), counted by Wine's relay trace of shell32.
extracted() {
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d 'shell32.ExtractIconA;shell32.ExtractIconExA' /f \
    </dev/null >/dev/null 2>&1
  WINEDEBUG=+relay wine "$clock" --painted --close --title KovDOK "$bin/KovDOK.exe" </dev/null 2>&1 >/dev/null |
    grep -c 'Call shell32.ExtractIcon' || true
  wine reg delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f </dev/null >/dev/null 2>&1 || true
}
xwarm=$(extracted)
cache_off
xoff=$(extracted)
cache_on
# Without the cache file: shows that the trace sees the calls.
rm -f "$cache"
xcold=$(extracted)

bench_row "start to visible bar, 200 items, warm icon cache" "$wv" ms \
  "bare Win32 window $bv ms: ratio $(ratio "$wv" "$bv")"
bench_row "start to painted bar (every shown window), same start" "$wp" ms \
  "bare Win32 window $bp ms: ratio $(ratio "$wp" "$bp")"
bench_row "the same start with \"DisableICache\" = \"Yes\": visible, painted" "$ov, $op" ms \
  "warm icon cache $wv, $wp ms: ratio $(ratio "$ov" "$wv"), $(ratio "$op" "$wp")"
bench_row "icons extracted from files, start to painted to close (relay trace)" "$xwarm" "ExtractIconA calls" \
  "$xoff with \"DisableICache\" = \"Yes\", $xcold without a cache file"
bench_done
