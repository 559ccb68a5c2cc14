#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a fixed number of executions from the seed
# corpus; prints executions, findings and seconds per target. Non-zero when anything was found.
#   run-fuzz.sh BUILD_DIR RUNS [TARGET...]
# Several runs for different targets may go at once: the build is serialised and each run makes
# its own copy of the seeds. FUZZ_BUILD_JOBS caps the build's parallel jobs (4 unless given).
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
mkdir -p "$tree"
(
  flock 8
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOV_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
  ninja -C "$tree" --quiet -j "${FUZZ_BUILD_JOBS:-4}" || exit 1
) 8>"$tree/.build.lock" || exit 1

corpus=$(mktemp -d "$tree/seeds.XXXXXX")
trap 'rm -rf "$corpus"' EXIT
"$tree/fuzz_seeds" "$corpus" || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target that has a source (a program left in the tree from a removed one does not count).
  for src in tests/fuzz/*_fuzz.cpp; do
    name=${src##*/}
    targets+=("${name%_fuzz.cpp}")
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
  # An input that takes more than 25 s is a hang and counts as a finding.
  "$tree/fuzz_$t" -runs="$runs" -seed=1 -max_len=4096 -timeout=25 -artifact_prefix="$findings/" "$work" \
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
