#!/usr/bin/env bash
# Every function the program's files import must be in the reviewed table beside this script, and
# no newer than the oldest Windows the program supports; functions the table says are bound at
# run time must not be imported at all.
#   check-imports.sh TABLE FILE...          lists the files' imports with objdump and checks them
#   check-imports.sh TABLE --listed LIST    checks "FILE DLL FUNCTION" lines of LIST instead
#   check-imports.sh - --list FILE...       only prints the files' imports as such lines
set -euo pipefail
table=${1:?table}
shift
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}

imports() {  # FILE DLL FUNCTION, one a line; an import by ordinal shows as "#ordinal"
  local file
  for file in "$@"; do
    [ -f "$file" ] || { echo "FAIL: $file does not exist" >&2; return 1; }
    "$objdump" -p "$file" | awk -v file="$(basename "$file")" '
      /^(The |PE File|There is)/ { dll = ""; next }
      /^[ \t]*DLL Name:/ { dll = $3; next }
      /^[ \t]*vma:/ { next }
      dll != "" && /^[ \t]*[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_?@$][^ \t]*[ \t]*$/ { print file, dll, $3; next }
      dll != "" && /^[ \t]*[0-9a-f]+[ \t]+<none>[ \t]+[0-9a-f]+/ { print file, dll, "#" $3; next }
'
  done
}

if [ "${1:-}" = "--list" ]; then
  shift
  imports "$@"
  exit
elif [ "${1:-}" = "--listed" ]; then
  list=$(cat "${2:?list}")
else
  list=$(imports "$@")
fi
[ -n "$list" ] || { echo "FAIL: no imports found" >&2; exit 1; }

awk -v table="$table" '
  function rank(w) {
    if (w == "2000") return 50; if (w == "XP") return 51; if (w == "Vista") return 60
    if (w == "7") return 61; if (w == "8") return 62; if (w == "8.1") return 63; if (w == "10") return 100
    return -1
  }
  BEGIN {
    while ((getline line < table) > 0) {
      sub(/#.*/, "", line)
      n = split(line, f, /[ \t]+/)
      if (n == 0 || (n == 1 && f[1] == "")) continue
      if (f[1] == "") { for (i = 1; i < n; i++) f[i] = f[i + 1]; n-- }
      if (f[1] == "minimum") { minimum = f[2]; continue }
      if (rank(f[3]) < 0) { print "FAIL: table line \"" line "\": unknown Windows " f[3] > "/dev/stderr"; bad = 1; continue }
      key = toupper(f[2]) " " f[1]
      since[key] = f[3]
      runtime[key] = (f[4] == "runtime")
    }
    if (rank(minimum) < 0) { print "FAIL: the table names no supported minimum" > "/dev/stderr"; bad = 1; exit 1 }
  }
  {
    key = toupper($2) " " $3
    if (!(key in since)) {
      print "FAIL: " $1 " imports " $3 " from " $2 ", which the table does not list" > "/dev/stderr"; bad = 1
    } else if (runtime[key]) {
      print "FAIL: " $1 " imports " $3 " from " $2 ", which is to be bound at run time" > "/dev/stderr"; bad = 1
    } else if (rank(since[key]) > rank(minimum)) {
      print "FAIL: " $1 " imports " $3 " from " $2 ", which needs Windows " since[key] \
            ", newer than the supported Windows " minimum "; bind it at run time" > "/dev/stderr"; bad = 1
    }
    count++
  }
  END {
    if (bad) exit 1
    print count " imports checked: every one is listed and runs on Windows " minimum " and later"
  }' <<<"$list"
