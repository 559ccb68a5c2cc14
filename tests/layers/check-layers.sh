#!/usr/bin/env bash
# The folders' include order: a folder includes only folders below it in the table, folders on one
# line do not include each other, and no two folders include each other. The composition root's pure
# types may be included from anywhere; an include still being moved out is listed with its file.
# Usage: check-layers.sh TABLE ROOT
set -uo pipefail
table=${1:?table}
root=${2:?source root}

# A folder of the shell is one with a list of sources.
folders=$(for list in "$root"/*/sources.cmake; do basename "$(dirname "$list")"; done | tr '\n' ' ')

awk -v root="$root" '
function fail(msg) { print "FAIL: " msg > "/dev/stderr"; bad = 1 }
FNR == NR {
    sub(/#.*/, "")
    if ($1 == "order") { ++rank; for (i = 2; i <= NF; ++i) { rankOf[$i] = rank; declared[$i] = 1 } }
    else if ($1 == "pure") { for (i = 2; i <= NF; ++i) pure[$i] = 1 }
    else if ($1 == "allow" && NF == 3) { allowed[$2 SUBSEP $3] = 1 }
    else if (NF > 0) fail("table line not understood: " $0)
    next
}
/^[ \t]*#[ \t]*include[ \t]*"[a-z]+\// {
    file = FILENAME
    if (index(file, root "/") == 1) file = substr(file, length(root) + 2)
    from = file; sub(/\/.*/, "", from)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    to = inc; sub(/\/.*/, "", to)
    if (to == from || !(to in rankOf) || !(from in rankOf)) next
    ++checked
    if (inc in pure) next
    key = file SUBSEP inc
    if (key in allowed) { if (!(key in used)) ++listed; used[key] = 1; next }
    if (rankOf[to] < rankOf[from]) fail(file " includes " inc ", and " to "/ is above " from "/")
    else if (rankOf[to] == rankOf[from]) fail(file " includes " inc ", and " to "/ sits beside " from "/")
    edge[from SUBSEP to] = 1
}
END {
    n = split(folders, list, " ")
    for (i = 1; i <= n; ++i) if (!(list[i] in declared)) fail("folder " list[i] "/ is not in the order of " tablename)
    for (e in edge) {
        split(e, p, SUBSEP)
        if (p[1] < p[2] && ((p[2] SUBSEP p[1]) in edge)) fail(p[1] "/ and " p[2] "/ include each other")
    }
    for (k in allowed) if (!(k in used)) {
        split(k, p, SUBSEP)
        fail("allow " p[1] " " p[2] ": not included any more, take the line out of " tablename)
    }
    if (!bad) print checked + 0 " includes between folders checked: all downwards but the " listed + 0 " listed"
    exit bad
}
' tablename="$(basename "$table")" folders="$folders" "$table" $(find "$root" -mindepth 2 -maxdepth 2 \( -name '*.cpp' -o -name '*.h' \) -not -path "$root/tests/*" -not -path "$root/build*" | sort)
