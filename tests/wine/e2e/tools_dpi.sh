#!/usr/bin/env bash
# The clock's time and date and the processor tool's label, drawn on a bar started at 144 and at
# 192 DPI: each text whole in its cell, in every date format and every display of the processor
# tool. The Wine suite's checks of these texts, run again in a world of each DPI.
. "$(dirname "$0")/lib.sh" "$1"

checks='Monitors.TimeWiderThanItsCellIsNarrowedToItAtTheSameHeight'
checks+=':Monitors.WholeDateFitsTheClockCellInEveryFormat:Monitors.ProcessorLabelFitsItsCellInEveryDisplay'
for dpi in 144 192; do
  kov_set_dpi "$dpi"
  out=$(cd "$KOV_BIN" && wine wine_tests.exe --gtest_filter="$checks" </dev/null 2>&1 | tr -d '\r') ||
    { echo "$out" >&2; fail "at $dpi DPI a text is not whole in its cell"; }
  grep -q '^\[  PASSED  \] 3 tests' <<<"$out" || { echo "$out" >&2; fail "at $dpi DPI the three checks did not all run"; }
done
echo "at 144 and 192 DPI the clock's texts and the processor tool's label are whole in their cells"
