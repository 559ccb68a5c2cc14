#!/usr/bin/env bash
# Benchmarks of a running bar under Wine: a save of 500 items beside the bare registry writes it
# needs, the settings-only save of 200 items with 200 notes open and without, a group switch and a
# delete at 500 items, and the relayout of a bar of 1000 items on its shown page. Medians of ROUNDS.
#   bench-bar.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
bench_args "$@"
ninja -C "$build/win32" --quiet wine_save_bench wine_relayout_bench wine_notes_bench wine_pages_bench
bench_world "$build"

# items, values, SaveAll(true, true), SaveAll(false, false), RegSetValueEx loop, loop and flush
read -r items values full settings bare flushed < <(wine "$bin/wine_save_bench.exe" 500 "$rounds" </dev/null | tr -d '\r')
bench_row "SaveAll(true, true), $items items (notes, icon cache, settings key)" "$full" ms \
  "RegSetValueEx of its $values values alone: $bare ms (ratio $(ratio "$full" "$bare")), with its RegFlushKey $flushed ms; SaveAll(false, false) $settings ms (goal: not slower than before)"

# notes, the save with them (median q1 q3), without them (median q1 q3), the save right after they came
# up, bare registry writes then and without notes
read -r notes nm n1 n3 wm w1 w3 fresh fbare wbare < <(wine "$bin/wine_notes_bench.exe" save 200 "$rounds" </dev/null | tr -d '\r')
bench_row "SaveAll(false, false), 200 items, $notes notes open (5 s after they came up)" "$nm ($n1-$n3)" ms \
  "without notes $wm ($w1-$w3) ms (goal: as fast); right after the notes came up $fresh ms, when 280 bare registry writes took $fbare ms ($wbare ms without notes)"

# items, then the switch (median q1 q3) and the delete (median q1 q3)
read -r items sm s1 s3 dm d1 d3 < <(wine "$bin/wine_pages_bench.exe" 500 "$rounds" </dev/null | tr -d '\r')
bench_row "group switch, $items items (to a group and back: each with its repaint)" "$sm ($s1-$s3)" ms "goal: not slower than before"
bench_row "delete of one item, $items items (confirmed; repaint and save)" "$dm ($d1-$d3)" ms "goal: not slower than before"

# items, buttons on the page, Relayout, Relayout and repaint
read -r items shown moved painted < <(wine "$bin/wine_relayout_bench.exe" 1000 "$rounds" </dev/null | tr -d '\r')
bench_row "relayout of a running bar, $shown buttons on the shown page (Wine)" "$moved" ms \
  "with the repaint that follows: $painted ms"
bench_done
