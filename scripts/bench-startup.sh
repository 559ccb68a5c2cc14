#!/usr/bin/env bash
# Start-up benchmark under Wine: time from process start to the visible bar (not the splash window)
# and to the bar with every shown window painted, in interleaved rounds of one run beside a bare
# Win32 window program, for: 200 program items in ten groups; the same with "DisableICache" = "Yes";
# 200 items in one group (automatic size off, most of them out of view); 1 000 items in ten groups;
# and the 200 items with 200 open notes. Each bar has a warm icon cache and the key its own close
# wrote. Medians of ROUNDS with the first and third quartile; then the icons extracted from program
# files from start to painted to close (relay trace of the icon extraction calls), and the memory per item.
#   bench-startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
bench_args "$@"
bench_world "$build"
ninja -C "$build/win32" --quiet wine_notes_bench

clock=$bin/kov_startclock.exe
start() { wine "$clock" --painted "$@" </dev/null 2>/dev/null | tr -d '\r'; }
bar() { start --title KovDOK "$bin/KovDOK.exe"; }
cache_off() { wine reg add "$bench_key" /v DisableICache /t REG_SZ /d Yes /f </dev/null >/dev/null 2>&1; }
closed() { wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null >/dev/null 2>&1; }

# Each bar: seeded, then closed twice (the first close writes the icon cache and the slots, and each
# writes the whole key as a real save does), then kept. Each start of the rounds is ended without a
# save, and its key is put back before it, so every round starts from the same key and cache.
prepare() {
  local name=$1 data=$2
  shift 2
  bench_seed_items "$@" "$data"
  rm -f "$(winepath -u "$data")KOV_DOK.BCF"
  closed
  closed
  [ -s "$(winepath -u "$data")KOV_DOK.BCF" ] || { echo "no icon cache was written for $name" >&2; exit 1; }
  bench_key_keep "$name"
}
prepare ten200 'C:\kovbench\' 10 20
prepare one200 'C:\kovbench\one\' 1 200
prepare ten1000 'C:\kovbench\big\' 10 100
notes='C:\kovbench\notes\'
prepare notes200 "$notes" 10 20
wine "$bin/wine_notes_bench.exe" seed "$notes" 200 </dev/null >/dev/null 2>&1 || { echo "no notes file" >&2; exit 1; }
start "$bin/kov_bare_window.exe" >/dev/null

bare=() ten=() off=() one=() big=() withnotes=() added=()
for r in $(seq "$rounds"); do
  bare+=("$(start "$bin/kov_bare_window.exe")")
  bench_key_use ten200
  ten+=("$(bar)")
  cache_off
  off+=("$(bar)")
  bench_key_use one200
  one+=("$(bar)")
  bench_key_use ten1000
  big+=("$(bar)")
  bench_key_use notes200
  withnotes+=("$(bar)")
  added+=("$(awk -v a="${withnotes[-1]%% *}" -v b="${ten[-1]%% *}" 'BEGIN { print a - b }')")
  echo "start-up round $r/$rounds (visible painted, ms): bare ${bare[-1]}, 200 ${ten[-1]}, no cache ${off[-1]}," \
    "one group ${one[-1]}, 1000 ${big[-1]}, 200 notes ${withnotes[-1]}" >&2
done
# Field 1 (visible) or 2 (painted) of the rounds given.
field() { local f=$1; shift; printf '%s\n' "$@" | awk -v f="$f" '{ print $f }'; }
mid() { median "$(field "$@")"; }
sp() { local f=$1; shift; mapfile -t v < <(field "$f" "$@"); spread "${v[@]}"; }
bv=$(mid 1 "${bare[@]}") bp=$(mid 2 "${bare[@]}")
# "figure (q1-q3)" and "ratio R (goal at most G)" of a bar's rounds against the bare window's.
against() {
  local f=$1 goal=$2 b
  shift 2
  b=$([ "$f" = 1 ] && echo "$bv" || echo "$bp")
  echo "bare Win32 window $(sp "$f" "${bare[@]}") ms: ratio $(ratio "$(mid "$f" "$@")" "$b") (goal: at most $goal)"
}

# Icons extracted from files by a start, the paint of the shown page and the close (which saves the
# cache), counted by Wine's relay trace of the calls that take an icon from a file.
extracted() {
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d 'shell32.ExtractIconA;shell32.ExtractIconExA;user32.PrivateExtractIconsA' /f \
    </dev/null >/dev/null 2>&1
  WINEDEBUG=+relay wine "$clock" --painted --close --title KovDOK "$bin/KovDOK.exe" </dev/null 2>&1 >/dev/null |
    grep -c -E 'Call (shell32.ExtractIcon|user32.PrivateExtractIcons)' || true
  wine reg delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f </dev/null >/dev/null 2>&1 || true
}
bench_key_use ten200
xwarm=$(extracted)
bench_key_use ten200
cache_off
xoff=$(extracted)
# Without the cache file: shows that the trace sees the calls.
bench_key_use ten200
rm -f "$WINEPREFIX/drive_c/kovbench/KOV_DOK.BCF"
xcold=$(extracted)

# Private resident memory of a running bar of 200 and of 1 000 items, every window made (the deferred
# ones a few per tick after the show): the difference over the 800 items is what one item costs.
memory() {
  local pid mb
  bench_key_use "$1"
  (cd "$bin" && exec wine KovDOK.exe </dev/null >/dev/null 2>&1) &
  pid=$!
  wine "$bin/kov_waitshown.exe" 'KovDOK V6.01' </dev/null >/dev/null 2>&1 || true
  sleep 3  # the deferred windows, 8 per 10 ms tick, and the first paint
  mb=$(awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { print kb }' "/proc/$pid/smaps_rollup")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$mb"
}
m200=() m1000=()
for r in 1 2 3; do m200+=("$(memory ten200)") m1000+=("$(memory ten1000)"); done
per_item=$(awk -v a="$(median "${m1000[@]}")" -v b="$(median "${m200[@]}")" 'BEGIN { printf "%.1f", (a - b) / 800 }')

bench_row "start to visible bar, 200 items in ten groups, warm icon cache" "$(sp 1 "${ten[@]}")" ms "$(against 1 1.30 "${ten[@]}")"
bench_row "start to painted bar (every shown window), same start" "$(sp 2 "${ten[@]}")" ms "$(against 2 1.50 "${ten[@]}")"
bench_row "the same start with \"DisableICache\" = \"Yes\": visible, painted" "$(mid 1 "${off[@]}"), $(mid 2 "${off[@]}")" ms \
  "warm icon cache $(mid 1 "${ten[@]}"), $(mid 2 "${ten[@]}") ms: ratio $(ratio "$(mid 1 "${off[@]}")" "$(mid 1 "${ten[@]}")"), $(ratio "$(mid 2 "${off[@]}")" "$(mid 2 "${ten[@]}")")"
bench_row "start to visible bar, 200 items in one group, automatic size off" "$(sp 1 "${one[@]}")" ms "$(against 1 1.50 "${one[@]}")"
bench_row "start to visible bar, 1 000 items in ten groups" "$(sp 1 "${big[@]}")" ms "$(against 1 2.00 "${big[@]}")"
bench_row "200 open notes: visible bar later than without them (same rounds)" "$(spread "${added[@]}")" ms \
  "200 items with the notes $(sp 1 "${withnotes[@]}") ms, painted $(mid 2 "${withnotes[@]}") ms (goal: at most 50 ms later)"
bench_row "icons extracted from files, start to painted to close (relay trace)" "$xwarm" "icons extracted" \
  "$xoff with \"DisableICache\" = \"Yes\", $xcold without a cache file"
bench_row "private resident memory per item (1 000 against 200 items, median of 3)" "$per_item" kB \
  "200 items $(median "${m200[@]}") kB, 1 000 items $(median "${m1000[@]}") kB (goal: no more than before)"
bench_done
