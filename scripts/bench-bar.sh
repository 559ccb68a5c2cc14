#!/usr/bin/env bash
# Benchmarks of a running bar under Wine: a save of 500 items beside the bare registry writes it
# needs, and the relayout of a bar of 1000 items on its shown page. Medians of ROUNDS.
#   bench-bar.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/bench-lib.sh
. "$here/bench-lib.sh"
bench_args "$@"
ninja -C "$build/win32" --quiet wine_save_bench wine_relayout_bench
bench_world "$build"

# items, values, SaveAll(true, true), SaveAll(false, false), RegSetValueEx loop, loop and flush
read -r items values full settings bare flushed < <(wine "$bin/wine_save_bench.exe" 500 "$rounds" </dev/null | tr -d '\r')
bench_row "SaveAll(true, true), $items items (notes, icon cache, settings key)" "$full" ms \
  "RegSetValueEx of its $values values alone: $bare ms (ratio $(ratio "$full" "$bare")), with its RegFlushKey $flushed ms; SaveAll(false, false) $settings ms"

# items, buttons on the page, Relayout, Relayout and repaint
read -r items shown moved painted < <(wine "$bin/wine_relayout_bench.exe" 1000 "$rounds" </dev/null | tr -d '\r')
bench_row "relayout of a running bar, $shown buttons on the shown page (Wine)" "$moved" ms \
  "with the repaint that follows: $painted ms"
bench_done
