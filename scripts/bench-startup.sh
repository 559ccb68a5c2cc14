#!/usr/bin/env bash
# Start-up benchmark: time from process start to the visible bar (not the splash window), for a bar of 200 program items
# with a warm icon cache, beside a bare Win32 window program, alternately in one run under Wine.
# Prints both medians, their ratio, and how many icons were extracted from files at a warm start.
#   bench-startup.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
rounds=${2:-9}
bin=$build/win32/bin
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/wine-env.sh" start "$build" >/dev/null
trap 'bash "$here/wine-env.sh" stop "$build" >/dev/null 2>&1 || true' EXIT
# shellcheck disable=SC1091
. "$build/wine/env"

data='C:\kovbench\'
mkdir -p "$WINEPREFIX/drive_c/kovbench"
rm -f "$WINEPREFIX/drive_c/kovbench/KOV_DOK.BCF"

# 200 program items: 20 in the main group beside 9 group items, and 20 in each of the 9 groups.
programs=(notepad regedit winefile taskmgr winemine cmd control explorer winhlp32 write
          clock hh iexplore msiexec oleview progman reg regsvr32 rundll32 wineboot)
reg=$build/wine/bench.reg
{
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KOV Applications\\KovDOK]\r\n'
  n=0
  line() { printf '"APP%d"="%s"\r\n' "$n" "$1"; n=$((n + 1)); }
  for g in $(seq 0 9); do
    [ "$g" -gt 0 ] && line "ICON=KOVGROUP,,,,0,Group $g,{=},#$g@0| "
    for i in $(seq 0 19); do
      p=${programs[$(((g * 20 + i) % ${#programs[@]}))]}
      file="C:\\\\windows\\\\system32\\\\$p.exe"
      line "ICON=$file,,,$file,0,$p$g$i,{=},#0@$g| "
    done
  done
  printf '"NumApps"="%d"\r\n' "$n"
  printf '"NotesPath"="%s"\r\n' "${data//\\/\\\\}"
  printf '"ConfirmExit"="No"\r\n'
} >"$reg"
wine reg delete 'HKCU\Software\KOV Applications' /f </dev/null >/dev/null 2>&1 || true
wine reg import "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1

clock=$bin/kov_startclock.exe
# Warm-up: the first close writes the icon cache and the slots; a second start reads them.
wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null >/dev/null 2>&1
wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null >/dev/null 2>&1
[ -s "$WINEPREFIX/drive_c/kovbench/KOV_DOK.BCF" ] || { echo "no icon cache was written" >&2; exit 1; }
wine "$clock" "$bin/kov_bare_window.exe" </dev/null >/dev/null 2>&1

bare=() bar=()
for _ in $(seq "$rounds"); do
  bare+=("$(wine "$clock" "$bin/kov_bare_window.exe" </dev/null 2>/dev/null | tr -d '\r')")
  bar+=("$(wine "$clock" --title KovDOK "$bin/KovDOK.exe" </dev/null 2>/dev/null | tr -d '\r')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
mb=$(median "${bare[@]}")
mk=$(median "${bar[@]}")
echo "start to visible window, median of $rounds, ms:"
echo "  bare Win32 window     $mb   (${bare[*]})"
echo "  KovDOK, 200 items     $mk   (${bar[*]})"
awk -v a="$mk" -v b="$mb" 'BEGIN {printf "  ratio                 %.2f\n", a / b}'

# Icons extracted from files by a warm start and its close (which saves the cache), counted by
# Wine's relay trace of shell32.
wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d 'shell32.ExtractIconA;shell32.ExtractIconExA' /f \
  </dev/null >/dev/null 2>&1
extracted=$(WINEDEBUG=+relay wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null 2>&1 >/dev/null | grep -c 'Call shell32.ExtractIcon' || true)
wine reg delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f </dev/null >/dev/null 2>&1 || true
echo "  ExtractIconA calls, warm start to close: $extracted"
# The same count without the cache, which shows that the trace sees the calls.
rm -f "$WINEPREFIX/drive_c/kovbench/KOV_DOK.BCF"
wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /d 'shell32.ExtractIconA;shell32.ExtractIconExA' /f \
  </dev/null >/dev/null 2>&1
cold=$(WINEDEBUG=+relay wine "$clock" --close --title KovDOK "$bin/KovDOK.exe" </dev/null 2>&1 >/dev/null | grep -c 'Call shell32.ExtractIcon' || true)
wine reg delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f </dev/null >/dev/null 2>&1 || true
echo "  ExtractIconA calls, start without the cache to close: $cold"
