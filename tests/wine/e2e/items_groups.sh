#!/usr/bin/env bash
# Go To and Move To in the real KovDOK.exe, through the bar's menu and the keyboard: Go To shows
# another group (its buttons and its tab), Move To sends the current item to the end of another
# group, and the lines saved at the close say so.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
peer() { wine "$KOV_BIN/tools_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# The button-class windows on the bar's page (those of other pages wait out of sight): the items
# of the page and the tools that are on every page (preferences, clock, memory).
shown_buttons() {
  local bar_rect
  bar_rect=$(peer rect "$BAR")
  peer shown "$BAR" KovIconButton | awk -v b="$bar_rect" 'BEGIN { split(b, r, " ") }
    $1 >= r[1] && $3 <= r[3] && $2 >= r[2] && $4 <= r[4] { n++ } END { print n + 0 }'
}
# Waits up to 20 s for the bar to show `n` buttons.
wait_buttons() {
  for _ in $(seq 200); do
    [ "$(shown_buttons)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the count of shown buttons has stayed the same for a second (start-up is over).
wait_buttons_settled() {
  local last=-1 same=0 n
  for _ in $(seq 200); do
    n=$(shown_buttons)
    if [ "$n" = "$last" ] && [ "$n" -gt 0 ]; then same=$((same + 1)); else same=0; fi
    [ "$same" -ge 5 ] && return 0
    last=$n
    sleep 0.2
  done
  return 1
}
item() { wine reg add "$KOV_KEY" /v "APP$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
# The bar's menu from a right click on a free spot, then an entry by its letter.
menu() {
  read -r left top right bottom <<<"$(peer rect "$BAR")" || fail "no bar rectangle"
  xdotool windowfocus --sync "$bar"
  xdotool mousemove $((right - 4)) $((bottom - 4)) click 3
  xdotool key "$1"
}
tabs_shot() {
  read -r left top right bottom <<<"$(peer rect "$BAR")"
  import -window root -crop "$((right - left))x30+$left+$top" "$KOV_SHOTS/$1.png"
}

reg_delete_key
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v FolderTabs /t REG_SZ /d H /f >/dev/null 2>&1
for v in MainLeft=300 MainTop=300 MainWidth=360 MainHeight=110; do
  wine reg add "$KOV_KEY" /v "${v%%=*}" /t REG_SZ /d "$v" /f >/dev/null 2>&1
done
wine reg add "$KOV_KEY" /v NumApps /t REG_SZ /d 5 /f >/dev/null 2>&1
item 0 'ICON=KOVGROUP,,,KOVGROUP,8,Tools,{=},#2@0| {ICF}-1'
item 1 'ICON=KOVGROUP,,,KOVGROUP,8,Games,{=},#5@0| {ICF}-1'
item 2 'ICON=CALC.EXE,,,CALC.EXE,0,Calc,{=},#0@0| {ICF}-1'
item 3 'ICON=SOL.EXE,,,SOL.EXE,0,Sol,{=},#0@5| {ICF}-1'
item 4 'ICON=EDIT.EXE,,,EDIT.EXE,0,Edit,{=},#0@2| {ICF}-1'
kov_start
bar=$(wait_window "$BAR" 200) || fail "the bar did not appear"
wait_buttons_settled
tools=$(($(shown_buttons) - 3))  # the main page holds Tools, Games and Calc
[ "$tools" -ge 1 ] || fail "the main page shows $(shown_buttons) buttons, fewer than its 3 items and the tools"
tabs_shot items_groups_tabs_main

# Go To: the list is sorted (Games, Main, Tools), Home picks Games, Return is GO.
menu g
goto=$(wait_window 'Go To...' 200) || fail "the menu's Go To entry opened nothing"
xdotool windowfocus --sync "$goto"
xdotool key Home
shot items_groups_goto
xdotool key Return
wait_buttons $((tools + 1)) || fail "the Games page shows $(shown_buttons) buttons, not its one and the $tools tools"
tabs_shot items_groups_tabs_games
[ "$(compare -metric AE "$KOV_SHOTS/items_groups_tabs_main.png" "$KOV_SHOTS/items_groups_tabs_games.png" null: 2>&1)" != 0 ] ||
  fail "the tabs look the same after Go To"

# Move To: Sol is made current with a click, T picks Tools, Return is OK.
# Sol is the page's one item: the last full-height cell, after the clock and memory tools (the
# preferences tool is the short one).
bar_rect=$(peer rect "$BAR")
sol=$(peer shown "$BAR" KovIconButton | awk -v b="$bar_rect" 'BEGIN { split(b, r, " ") }
  $1 >= r[1] && $3 <= r[3] && $2 >= r[2] && $4 <= r[4] && $4 - $2 > 30' | sort -n -k2 -k1 | tail -n 1)
read -r l t r b <<<"$sol"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
menu o
move=$(wait_window 'Move To...' 200) || fail "the menu's Move entry opened nothing"
xdotool windowfocus --sync "$move"
xdotool key Tab t  # from the title field to the list, then the line that starts with T
shot items_groups_move
xdotool key Return
wait_buttons "$tools" || fail "Sol is still shown on the Games page"

wine "$KOV_BIN/app_answer.exe" close "$BAR" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar ended with $KOV_EXIT"
# Up to the key marker: the icon cache numbers its records anew at every save.
saved() { reg_value "$1" | sed 's/| .*//'; }
[ "$(saved APP2)" = 'ICON=CALC.EXE,,,CALC.EXE,0,Calc,{=},#0@0' ] || fail "APP2 is '$(reg_value APP2)'"
[ "$(saved APP3)" = 'ICON=EDIT.EXE,,,EDIT.EXE,0,Edit,{=},#0@2' ] || fail "APP3 is '$(reg_value APP3)'"
[ "$(saved APP4)" = 'ICON=SOL.EXE,,,SOL.EXE,0,Sol,{=},#0@2' ] || fail "APP4 is '$(reg_value APP4)'"
echo "Go To showed the Games page and tab; Move To put Sol last in Tools, as the saved lines say"
