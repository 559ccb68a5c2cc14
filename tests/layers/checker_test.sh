#!/usr/bin/env bash
# The layer check itself, on a small tree of its own: it passes a tree whose includes all run
# downwards, and it names each kind of fault.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

cat >"$work/table" <<'TABLE'
order top       # the root
order mid
order left right
order low
pure top/Pure.h
allow mid/Old.cpp top/Root.h   # still being moved out
TABLE

tree() {  # a fresh tree: top mid left right low, each with a source list and one header
  rm -rf "$work/src"
  for d in top mid left right low; do
    mkdir -p "$work/src/$d"
    : >"$work/src/$d/sources.cmake"
    echo '#pragma once' >"$work/src/$d/Thing.h"
  done
  printf '#include "top/Root.h"\n' >"$work/src/mid/Old.cpp"
  printf '#include "mid/Thing.h"\n#include "low/Thing.h"\n' >"$work/src/top/Root.cpp"
  printf '#include "left/Thing.h"\n#include "low/Thing.h"\n' >"$work/src/mid/Thing.cpp"
  printf '#include "top/Pure.h"\n#include "kit/NotAFolder.h"\n' >"$work/src/low/Thing.cpp"
}
check() {  # EXPECTED-STATUS MESSAGE-PART
  local want=$1 part=$2 out got
  out=$(bash "$here/check-layers.sh" "$work/table" "$work/src" 2>&1)
  got=$?
  [ "$got" -eq "$want" ] || fail "status $got, not $want ($out)"
  grep -qF -- "$part" <<<"$out" || fail "no \"$part\" in: $out"
}

tree
check 0 "6 includes between folders checked: all downwards but the 1 listed"

tree; printf '#include "mid/Thing.h"\n' >"$work/src/low/Up.cpp"
check 1 "low/Up.cpp includes mid/Thing.h, and mid/ is above low/"

tree; printf '#include "right/Thing.h"\n' >"$work/src/left/Side.cpp"
check 1 "left/Side.cpp includes right/Thing.h, and right/ sits beside left/"

tree; printf '#include "left/Thing.h"\n' >"$work/src/right/A.cpp"; printf '#include "right/Thing.h"\n' >"$work/src/left/B.cpp"
check 1 "left/ and right/ include each other"

tree; printf '#include "mid/Thing.h"\n' >"$work/src/low/Up.cpp"
check 1 "low/ and mid/ include each other"

tree; rm "$work/src/mid/Old.cpp"
check 1 "allow mid/Old.cpp top/Root.h: not included any more, take the line out of table"

tree; mkdir "$work/src/extra"; : >"$work/src/extra/sources.cmake"
check 1 "folder extra/ is not in the order of table"

tree; cp "$work/table" "$work/good"; echo "oder low" >>"$work/table"
check 1 "table line not understood: oder low"
mv "$work/good" "$work/table"

[ "$status" -eq 0 ] && echo "layer check: a clean tree passes and each fault is named"
exit $status
