#!/usr/bin/env bash
# The import check itself: it reads every DLL's imports out of a real file, and it fails on an
# unlisted import, on one newer than the minimum and on one the table wants bound at run time.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?KovDOK.exe}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

listed=$(bash "$here/check-imports.sh" - --list "$exe") || fail "listing the imports of $exe failed"
for expected in "KERNEL32.dll CreateProcessA" "ADVAPI32.dll RegOpenKeyExA" "USER32.dll CreateWindowExA" \
                "GDI32.dll SelectObject" "KOVKH32.DLL SetKeyHook"; do
  grep -qx "KovDOK.exe $expected" <<<"$listed" || fail "the listing of KovDOK.exe lacks $expected"
done

cat >"$work/table" <<'TABLE'
minimum Vista
Old        KERNEL32.dll  2000
Tick64     kernel32.dll  Vista   # the DLL's case does not matter
New        USER32.dll    10
Bound      USER32.dll    10      runtime
TABLE
check() {  # EXPECTED-STATUS MESSAGE-PART LINES...
  local want=$1 part=$2 out got
  shift 2
  printf '%s\n' "$@" >"$work/list"
  out=$(bash "$here/check-imports.sh" "$work/table" --listed "$work/list" 2>&1)
  got=$?
  [ "$got" -eq "$want" ] || fail "status $got, not $want, for: $* ($out)"
  grep -qF -- "$part" <<<"$out" || fail "no \"$part\" in: $out"
}
check 0 "2 imports checked" "A.exe KERNEL32.dll Old" "A.exe KERNEL32.dll Tick64"
check 1 "imports Gone from KERNEL32.dll, which the table does not list" "A.exe KERNEL32.dll Old" "A.exe KERNEL32.dll Gone"
check 1 "imports Old from USER32.dll, which the table does not list" "A.exe USER32.dll Old"
check 1 "needs Windows 10, newer than the supported Windows Vista" "A.exe USER32.dll New"
check 1 "imports Bound from USER32.dll, which is to be bound at run time" "A.exe USER32.dll Bound"
check 1 "imports #12 from KERNEL32.dll, which the table does not list" "A.exe KERNEL32.dll #12"
[ "$status" -eq 0 ] && echo "import check: listing and all four verdicts as expected"
exit $status
