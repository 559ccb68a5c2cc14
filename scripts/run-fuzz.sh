#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a fixed number of executions from the seed
# corpus; prints executions, findings and seconds per target. Non-zero when anything was found.
#   run-fuzz.sh BUILD_DIR RUNS [TARGET...]
set -uo pipefail
build=${1:?build dir}
runs=${2:?runs}
shift 2
tree=$build/fuzz
# clang with its fuzzer runtime; installed when missing, as the other tools are.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null
fi
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOV_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
ninja -C "$tree" --quiet || exit 1

corpus=$tree/corpus
rm -rf "$corpus"
"$tree/fuzz_seeds" "$corpus" || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$tree"/fuzz_*; do
    name=${exe##*/fuzz_}
    [ "$name" = seeds ] || targets+=("$name")
  done
fi

status=0
printf '%-18s %14s %9s %9s\n' target executions findings seconds
for t in "${targets[@]}"; do
  work=$tree/work/$t findings=$tree/findings/$t
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  [ -d "$corpus/$t" ] && cp "$corpus/$t"/* "$work/" 2>/dev/null
  start=$SECONDS
  "$tree/fuzz_$t" -runs="$runs" -seed=1 -max_len=4096 -artifact_prefix="$findings/" "$work" \
    >"$tree/$t.log" 2>&1
  done_runs=$(grep -oE 'Done [0-9]+ runs' "$tree/$t.log" | grep -oE '[0-9]+' | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  printf '%-18s %14s %9s %9s\n' "$t" "${done_runs:-0}" "$found" "$((SECONDS - start))"
  if [ "$found" -ne 0 ]; then
    status=1
    echo "  see $tree/$t.log and $findings/" >&2
  fi
done
exit $status
