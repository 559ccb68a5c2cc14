# shellcheck shell=bash disable=SC2034
# Shared by the benchmark scripts (sourced): the Wine world, the 200-item bar, medians and the table.
# Each script adds rows (benchmark, figure, unit, comparison); run alone it prints them as a table,
# run by bench.sh (KOV_BENCH_ROWS set) it adds them to the one table that bench.sh prints.

# The arguments every benchmark script takes: BUILD_DIR [ROUNDS]; sets build, rounds and bin.
bench_args() {
  build=$(cd "${1:?build dir}" && pwd)
  rounds=${2:-9}
  bin=$build/win32/bin
}

bench_rows=()
bench_row() { bench_rows+=("$1"$'\t'"$2"$'\t'"$3"$'\t'"$4"); }

# The rows as a Markdown table, the columns padded.
bench_table() {
  { printf 'benchmark\tfigure\tunit\tcomparison\n---\t---\t---\t---\n'; cat; } | awk -F'\t' '
    { for (i = 1; i <= 4; i++) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } }
    END {
      for (r = 1; r <= NR; r++) {
        line = "|"
        for (i = 1; i <= 4; i++) {
          c = cell[r, i]
          if (r == 2) { c = ""; while (length(c) < w[i]) c = c "-" }
          line = line sprintf(" %-" w[i] "s |", c)
        }
        print line
      }
    }'
}

bench_done() {
  if [ -n "${KOV_BENCH_ROWS:-}" ]; then
    printf '%s\n' "${bench_rows[@]}" >>"$KOV_BENCH_ROWS"
  else
    printf '%s\n' "${bench_rows[@]}" | bench_table
  fi
}

# The median of the numbers given (the lower middle one for an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
# a / b with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# The private Wine world of BUILD: started here unless bench.sh already did, stopped at exit then.
bench_world() {
  local build=$1 here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  if [ -z "${KOV_BENCH_WORLD:-}" ]; then
    bash "$here/wine-env.sh" start "$build" >/dev/null
    # shellcheck disable=SC2064
    trap "bash '$here/wine-env.sh' stop '$build' >/dev/null 2>&1 || true" EXIT
  fi
  # shellcheck disable=SC1091
  . "$build/wine/env"
  export DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINEARCH
}

bench_key='HKCU\Software\KOV Applications\KovDOK'

# Seeds the settings key with GROUPS groups of PER_GROUP program items each (the first is the main
# group, the others each have a group item in it) on a bar of 16 by 3 cells with automatic size off;
# the icon cache and the notes live in DATA. Item lines given after these come first in the main group
# (the tools).   bench_seed_items GROUPS PER_GROUP DATA [ITEM_LINE...]
bench_seed_items() {
  # shellcheck disable=SC1003
  local groups=$1 per=$2 data=$3 reg=$WINEPREFIX/../bench.reg n=0 g i p file dir
  shift 3
  local programs=(notepad regedit winefile taskmgr winemine cmd control explorer winhlp32 write
                  clock hh iexplore msiexec oleview progman reg regsvr32 rundll32 wineboot)
  dir=$(winepath -u "$data" 2>/dev/null)
  mkdir -p "$dir"
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KOV Applications\\KovDOK]\r\n'
    line() { printf '"APP%d"="%s"\r\n' "$n" "${1//\\/\\\\}"; n=$((n + 1)); }
    for p in "$@"; do line "$p"; done
    for g in $(seq 0 $((groups - 1))); do
      [ "$g" -gt 0 ] && line "ICON=KOVGROUP,,,,0,Group $g,{=},#$g@0| "
      for i in $(seq 0 $((per - 1))); do
        p=${programs[$(((g * per + i) % ${#programs[@]}))]}
        file="C:\\windows\\system32\\$p.exe"
        line "ICON=$file,,,$file,0,$p$g$i,{=},#0@$g| "
      done
    done
    printf '"NumApps"="%d"\r\n' "$n"
    printf '"NotesPath"="%s"\r\n' "${data//\\/\\\\}"
    printf '"ConfirmExit"="No"\r\n"AutoSize"="N"\r\n'
    printf '"MainLeft"="MainLeft=0"\r\n"MainTop"="MainTop=0"\r\n'
    printf '"MainWidth"="MainWidth=616"\r\n"MainHeight"="MainHeight=131"\r\n'
  } >"$reg"
  wine reg delete 'HKCU\Software\KOV Applications' /f </dev/null >/dev/null 2>&1 || true
  wine reg import "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1
}

# 200 program items: 20 in the main group beside 9 group items, and 20 in each of the 9 groups, so
# that the bar shows the whole main group; data in C:\kovbench\.   bench_seed_200 [ITEM_LINE...]
bench_seed_200() { bench_seed_items 10 20 'C:\kovbench\' "$@"; }

# The settings key kept as NAME (a file beside the prefix), and put back from it whole.
bench_key_keep() { wine reg export "$bench_key" "$(winepath -w "$WINEPREFIX/../key-$1.reg")" /y </dev/null >/dev/null 2>&1; }
bench_key_use() {
  wine reg delete "$bench_key" /f </dev/null >/dev/null 2>&1 || true
  wine reg import "$(winepath -w "$WINEPREFIX/../key-$1.reg")" </dev/null >/dev/null 2>&1
}

# The median with the first and third quartile of the numbers given: "median (q1-q3)".
spread() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  printf "%.0f (%.0f-%.0f)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }'; }

# Machine load while the figures were taken.
bench_load() { awk '{ print $1 }' /proc/loadavg; }
