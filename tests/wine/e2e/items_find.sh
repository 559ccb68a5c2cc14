#!/usr/bin/env bash
# The find box on the real KovDOK.exe, after the global hot key brought the bar forward from
# another program: Ctrl+F opens it, the letters typed narrow its list to an item of another group,
# Enter starts it; once more, Esc closes the box and the bar is the active window again.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
RECORD=$KOV_BUILD/find-record.txt
RECORDER=$(winepath -w "$KOV_BIN/kov_record.exe")
peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
front_is() { [[ "$(peer foreground -)" == "$1" ]]; }
cleanup() {
  wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
  kov_kill
}
trap cleanup EXIT

reg_delete_key
add() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
add NotesPath 'C:\'
add ConfirmExit No
add MainLeft MainLeft=300
add MainTop MainTop=200
item() { echo "ICON=$RECORDER,,$2,$RECORDER,0,$1,{=},#0@$3| "; }
add APP0 "$(item Alpha alpha 0)"
add APP1 "ICON=KOVGROUP,,,,0,Tools,{=},#1@0| "
add APP2 "$(item 'Mail Reader' mail 1)"
add APP3 "$(item Shaman shaman 1)"
add NumApps 4

rm -f "$RECORD"
export KOV_RECORD_FILE
KOV_RECORD_FILE=$(winepath -w "$RECORD")
kov_start
bar=$(wait_window "$BAR") || fail "the bar did not appear"
(exec wine notepad </dev/null >/dev/null 2>&1) &
notepad=$(wait_window '.*Notepad') || fail "notepad did not appear"

# From notepad: the hot key brings the bar forward, and Ctrl+F works on it at once.
from_notepad() {
  # Asked again until it holds: a bar still finishing its start may take the front meanwhile.
  _notepad_front() { peer front Notepad >/dev/null && front_is 'Untitled - Notepad'; }
  wait_for _notepad_front || fail "notepad could not be put in front (front: '$(peer foreground -)')"
  xdotool windowfocus --sync "$notepad"
  xdotool key ctrl+alt+r
  wait_for front_is "$BAR" || fail "Alt+Ctrl+R did not bring the bar forward"
  # The X server's keyboard focus follows by hand here (there is no window manager to move it).
  xdotool windowfocus --sync "$bar"
  xdotool key ctrl+f
  box=$(wait_window Find) || fail "Ctrl+F did not open the find box"
  wait_for front_is Find || fail "the find box is not the active window"
  xdotool windowfocus --sync "$box"
}
from_notepad
xdotool type --delay 80 'mai rea'
# The list follows the text at once (1471: the box's text field).
typed() { [ "$(wine "$KOV_BIN/ui_driver.exe" text Find 1471 </dev/null 2>/dev/null | tr -d '\r')" = 'mai rea' ]; }
wait_for typed || fail "the find box did not get the typing"
shot items_find
xdotool key Return
command=$(recorded_command "$RECORD") || fail "Enter started nothing"
[[ "$command" == *" mail" ]] || fail "Enter started '$command', not Mail Reader"
wait_for sh -c "! xdotool search --onlyvisible --name '^Find\$' >/dev/null 2>&1" || fail "the box stayed open"

from_notepad
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Find\$' >/dev/null 2>&1" || fail "Esc did not close the box"
wait_for front_is "$BAR" || fail "the bar is not the active window after Esc (front: '$(peer foreground -)')"
[ ! -e "$RECORD" ] || fail "Esc started something"

peer close "$BAR" >/dev/null
wait_exit
reg_delete_key
echo "find box: opened by Ctrl+F after the hot key, typing found an item of another group, Enter started it, Esc gave the bar back"
