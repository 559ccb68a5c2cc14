#!/usr/bin/env bash
# The two deliverables stand alone: only system DLLs (and KOVKH32.DLL for the program), and the
# library's three functions exported by their plain names from a shared data section.
set -euo pipefail
bin=$(cd "${1:?bin dir}" && pwd)
system='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|COMDLG32|WINMM|msvcrt|COMCTL32|ole32|OLEAUT32|VERSION)\.dll$'

check_imports() {
  local file=$1 allowed=$2 dll
  while read -r dll; do
    if ! grep -qiE "$system" <<<"$dll" && [ "$dll" != "$allowed" ]; then
      echo "FAIL: $(basename "$file") imports $dll" >&2
      exit 1
    fi
  done < <(i686-w64-mingw32-objdump -p "$file" | sed -n -E 's/^\s*DLL Name: (.*)$/\1/p')
}

check_imports "$bin/KovDOK.exe" KOVKH32.DLL
check_imports "$bin/KOVKH32.DLL" none
imports=$(i686-w64-mingw32-objdump -p "$bin/KovDOK.exe")
grep -q 'DLL Name: KOVKH32.DLL' <<<"$imports" ||
  { echo "FAIL: KovDOK.exe does not import KOVKH32.DLL" >&2; exit 1; }

exports=$(i686-w64-mingw32-objdump -p "$bin/KOVKH32.DLL" | sed -n '/\[Ordinal\/Name Pointer\] Table/,$p')
for name in InitDLL SetKeyHook FreeHook; do
  grep -qE "\] $name\$" <<<"$exports" || { echo "FAIL: KOVKH32.DLL does not export $name" >&2; exit 1; }
done
sections=$(i686-w64-mingw32-objdump -h "$bin/KOVKH32.DLL")
grep -A1 -E ' \.shr ' <<<"$sections" | grep -q SHARED ||
  { echo "FAIL: KOVKH32.DLL has no shared data section" >&2; exit 1; }
echo "deliverables: imports, exports and shared section as expected"
