#!/usr/bin/env bash
# Prints what one delete, one move and one drop cost on a running bar of 50, 500 and 2000 items
# (each with its repaint and its save), what a save costs, and the flush that ends it. Runs the
# benchmark under Wine in the private test world of BUILD (default build).
#   bash scripts/bench-items.sh [BUILD] [ITEM COUNTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
shift || true
[ -f "$build/win32/build.ninja" ] || { echo "configure $build first (make build)" >&2; exit 1; }
ninja -C "$build/win32" --quiet wine_items_bench
bash "$here/wine-env.sh" start "$build" >/dev/null
trap 'bash "$here/wine-env.sh" stop "$build" >/dev/null' EXIT
# shellcheck disable=SC1091
. "$build/wine/env"
wine "$build/win32/bin/wine_items_bench.exe" "$@" | tr -d '\r'
