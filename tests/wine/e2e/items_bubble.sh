#!/usr/bin/env bash
# Bubble help in the real KovDOK.exe with "ShowTitles" "Popup", moved over with the real pointer:
# the bubble comes up left of the bar, level with the button under the pointer, follows to the
# next button, and goes when the pointer leaves the bar (the time it took is printed).
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
peer() { wine "$KOV_BIN/tools_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
bubble() { peer rect Bubble; }
# Waits up to 20 s for the bubble's rectangle to become `want` ("" for gone).
wait_bubble() {
  for _ in $(seq 200); do
    [ "$(bubble)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The bar's two item buttons: the last two cells of its page, after the tools that every page has.
page_buttons() {
  local b
  b=$(peer rect "$BAR")
  peer shown "$BAR" KovIconButton | awk -v b="$b" 'BEGIN { split(b, r, " ") }
    $1 >= r[1] && $3 <= r[3] && $2 >= r[2] && $4 <= r[4] && $4 - $2 > 30' | sort -n -k2 -k1 | tail -n 2
}
item() { wine reg add "$KOV_KEY" /v "APP$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }

reg_delete_key
for v in NotesPath='C:\' ConfirmExit=No ShowTitles=Popup FolderTabs=H NumApps=2; do
  wine reg add "$KOV_KEY" /v "${v%%=*}" /t REG_SZ /d "${v#*=}" /f >/dev/null 2>&1
done
for v in MainLeft=600 MainTop=300 MainWidth=60 MainHeight=300; do
  wine reg add "$KOV_KEY" /v "${v%%=*}" /t REG_SZ /d "$v" /f >/dev/null 2>&1
done
item 0 'ICON=CALC.EXE,,,CALC.EXE,0,Calculator,{=},#0@0|c {ICF}-1'
item 1 'ICON=EDIT.EXE,,,EDIT.EXE,0,Edit,{=},#0@0| {ICF}-1'
read -r sw sh <<<"$(xdotool getdisplaygeometry)"
xdotool mousemove $((sw - 1)) $((sh - 1))  # away from the bar and from where its windows are made
kov_start
wait_window "$BAR" 200 >/dev/null || fail "the bar did not appear"
for _ in $(seq 200); do [ "$(page_buttons | wc -l)" = 2 ] && break; sleep 0.1; done
[ "$(page_buttons | wc -l)" = 2 ] || fail "the bar shows $(page_buttons | wc -l) buttons, not its 2 items"
read -r bl bt br bb <<<"$(peer rect "$BAR")"
read -r l1 t1 r1 b1 <<<"$(page_buttons | sed -n 1p)"
read -r l2 t2 r2 b2 <<<"$(page_buttons | sed -n 2p)"
[ -z "$(bubble)" ] || fail "a bubble before the pointer came"

xdotool mousemove $(((l1 + r1) / 2)) $(((t1 + b1) / 2))
for _ in $(seq 200); do [ -n "$(bubble)" ] && break; sleep 0.1; done
read -r x1 y1 x2 y2 <<<"$(bubble)" || fail "no bubble over the first button"
[ "$x2" = $((bl - 5)) ] || fail "the bubble's right edge is $x2, not 5 left of the bar at $bl"
[ "$y1" = "$t1" ] || fail "the bubble's top is $y1, not the button's $t1"
[ $((x2 - x1)) -gt 20 ] && [ $((y2 - y1)) -gt 10 ] || fail "the bubble is only $((x2 - x1)) by $((y2 - y1))"
first_width=$((x2 - x1))
shot items_bubble

xdotool mousemove $(((l2 + r2) / 2)) $(((t2 + b2) / 2))
for _ in $(seq 200); do [ "$(bubble | awk '{print $2}')" = "$t2" ] && break; sleep 0.1; done
read -r n1 ny1 n2 ny2 <<<"$(bubble)" || fail "the bubble went when the pointer moved to the next button"
[ "$ny1" = "$t2" ] && [ "$n2" = $((bl - 5)) ] || fail "the bubble is at '$(bubble)', not level with the second button at $t2"
[ $((n2 - n1)) -lt "$first_width" ] || fail "the bubble for 'Edit' is not narrower than for 'Calculator  Key: c'"

start=$(date +%s%N)
xdotool mousemove $((br + 60)) $((bb + 60))
wait_bubble "" || fail "the bubble stayed after the pointer left the bar"
gone_ms=$((($(date +%s%N) - start) / 1000000))

wine "$KOV_BIN/app_answer.exe" close "$BAR" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar ended with $KOV_EXIT"
echo "bubble: left of the bar level with each button; gone ${gone_ms} ms after the pointer left (watch every 500 ms)"
