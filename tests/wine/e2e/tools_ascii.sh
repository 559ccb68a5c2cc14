#!/usr/bin/env bash
# The ASCII chart of the real KovDOK.exe, used as a person would: the bar's menu opens it, the
# keyboard selects the line of code 65 and Return presses Copy; a second process then reads "A"
# from the clipboard.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
peer() { wine "$KOV_BIN/tools_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# Waits up to 20 s for `peer clipboard` to print the wanted text.
wait_clipboard() {
  for _ in $(seq 200); do
    [ "$(peer clipboard)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

reg_delete_key
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1
kov_start
bar=$(wait_window "$BAR" 200) || fail "the bar did not appear"

# The bar's menu from a right click low on its free area, then the chart's entry by its letter.
read -r left top right bottom <<<"$(peer rect "$BAR")" || fail "no bar rectangle"
xdotool windowfocus --sync "$bar"
xdotool mousemove $((right - 4)) $((bottom - 4)) click 3
wait_window 'ASCII List' 1 >/dev/null && fail "the chart is there before it was asked for"
xdotool key i
chart=$(wait_window 'ASCII List' 200) || fail "the menu's ASCII chart entry opened no chart"

# The list has the focus: Home selects code 0, 65 times Down comes to code 65, Return is Copy.
xdotool windowfocus --sync "$chart"
xdotool key Home
xdotool key --delay 20 --repeat 65 Down
shot tools_ascii_chart
xdotool key Return
wait_clipboard '[A]' || fail "the clipboard holds '$(peer clipboard)', not A"

xdotool key Home Return
wait_clipboard '[ ]' || fail "code 0 did not copy a blank: '$(peer clipboard)'"

wine "$KOV_BIN/app_answer.exe" click 'ASCII List' Close </dev/null >/dev/null 2>&1 || fail "could not close the chart"
wine "$KOV_BIN/app_answer.exe" close "$BAR" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar ended with $KOV_EXIT"
echo "ASCII chart: opened from the menu, Copy put A and then a blank on the clipboard for another process"
