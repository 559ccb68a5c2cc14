#!/usr/bin/env bash
# On 64-bit Windows the bar is a 32-bit program: a program that only the 64-bit system folder has
# must still start from its System32 path (through Sysnative). Needs the 64-bit Wine and a 64-bit
# compiler for the program; where either is missing it says so and is counted as skipped.
. "$(dirname "$0")/lib.sh" "$1"

skip() {
  echo "SKIP: the WOW64 start was not tried: $*"
  exit 77
}
wine64=$(command -v wine64 || true)
[ -n "$wine64" ] || [ ! -x /usr/lib/wine/wine64 ] || wine64=/usr/lib/wine/wine64
[ -n "$wine64" ] || skip "no 64-bit Wine here (Debian package wine64)"
cxx64=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
[ -n "$cxx64" ] || skip "no 64-bit mingw-w64 compiler here (Debian package g++-mingw-w64-x86-64-posix)"

# A 64-bit world of its own, beside the suite's 32-bit one (which stays as it is).
KOV_WINE32_PREFIX=$WINEPREFIX
export WINEARCH=win64 WINEPREFIX=$KOV_BUILD/wine/prefix64
cleanup64() {
  kov_kill
  wineserver -k 2>/dev/null || true
  export WINEPREFIX=$KOV_WINE32_PREFIX WINEARCH=win32
}
trap cleanup64 EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i </dev/null >/dev/null 2>&1 || skip "a 64-bit prefix could not be made"
  wineserver -w
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
fi
[ -d "$WINEPREFIX/drive_c/windows/syswow64" ] || skip "the prefix made is not a 64-bit one"

# The recorder as a 64-bit program in the 64-bit system folder only.
system64=$WINEPREFIX/drive_c/windows/system32
"$cxx64" -O1 -static -o "$system64/kov64only.exe" "$(dirname "$0")/../helpers/kov_record.cpp" ||
  fail "the 64-bit recorder did not build"
rm -f "$WINEPREFIX/drive_c/windows/syswow64/kov64only.exe"

BAR='KovDOK V6.01'
RECORD=$KOV_BUILD/sysnative-record.txt
rm -f "$RECORD"
export KOV_RECORD_FILE
KOV_RECORD_FILE=$(winepath -w "$RECORD")
seed_run_tool_bar
kov_start
bar=$(wait_window "$BAR") || fail "the bar did not appear"
run_in_box "$BAR" "$bar" 'C:\WINDOWS\SYSTEM32\KOV64ONLY.EXE wow64'
command=$(recorded_command "$RECORD") || {
  shot items_sysnative_failed
  fail "the 64-bit-only System32 program did not start (screenshot items_sysnative_failed)"
}
grep -qi 'KOV64ONLY.EXE WOW64$' <<<"$command" || fail "it started with '$command'"
wine "$KOV_BIN/hotkeys_peer.exe" close "$BAR" </dev/null >/dev/null 2>&1
wait_exit
reg_delete_key
echo "a System32 program only the 64-bit system has started from the 32-bit bar: $command"
