#!/usr/bin/env bash
# The bar's keyboard interface with the real KovDOK.exe and keys typed with xdotool while the bar
# is the active window: the arrows walk the shown buttons (wrapping round), Enter starts the current
# one, an item key starts an item of another group without switching to it, Ctrl+G opens Go To,
# Insert opens the properties of a new item, F1 opens the help document at its anchor. The splash shows first.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
RECORD=$KOV_BUILD/keyboard-record.txt
RECORD_WIN=$(winepath -w "$RECORD")
RECORDER=$(winepath -w "$KOV_BIN/kov_record.exe")
peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
cleanup() {
  wine reg delete 'HKCR\KovTestHelp' /f >/dev/null 2>&1 || true
  if [ -n "$OLD_HTM" ]; then
    wine reg add 'HKCR\.htm' /ve /d "$OLD_HTM" /f >/dev/null 2>&1 || true
  else
    wine reg delete 'HKCR\.htm' /f >/dev/null 2>&1 || true
  fi
  kov_kill
}
OLD_HTM=$( (wine reg query 'HKCR\.htm' /ve 2>/dev/null || true) | tr -d '\r' | sed -n -E 's/^ +\(Default\) +REG_SZ +//p' | head -n 1)
trap cleanup EXIT

# The recorder stands in for the browser: the help document is handed to it.
wine reg add 'HKCR\.htm' /ve /d KovTestHelp /f >/dev/null 2>&1
wine reg add 'HKCR\KovTestHelp\shell\open\command' /ve /d "\"$RECORDER\" \"%1\"" /f >/dev/null 2>&1

reg_delete_key
add() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
add NotesPath 'C:\'
add ConfirmExit No
# A bar wide enough to show every button of the main group in one row.
add MainLeft MainLeft=400
add MainTop MainTop=300
add MainWidth MainWidth=330
add MainHeight MainHeight=90
add FolderTabs H
item() { echo "ICON=$RECORDER,,$2,$RECORDER,0,$1,{=},#$3@$4| $5"; }
add APP0 "$(item Alpha alpha 0 0 A | sed 's/| A$/|A/')"
add APP1 "$(item Beta beta 0 0 '')"
add APP2 "ICON=KOVGROUP,,,,0,Tools,{=},#1@0| "
add APP3 "$(item Delta delta 0 1 D | sed 's/| D$/|D/')"
add NumApps 4

rm -f "$RECORD"
export KOV_RECORD_FILE=$RECORD_WIN
# The splash comes before the bar: pictures of the screen while the bar starts, and the first one
# that shows the splash's blue ground at the screen's middle is kept.
frames=$KOV_BUILD/splash-frames
rm -rf "$frames"
mkdir -p "$frames"
( n=0; while [ ! -e "$frames/stop" ] && [ "$n" -lt 100 ]; do
    import -window root "$frames/$(printf %03d $n).png" 2>/dev/null; n=$((n + 1)); done ) &
grabber=$!
kov_start
bar=$(wait_window "$BAR") || fail "the bar did not appear"
touch "$frames/stop"
wait "$grabber" || true
for f in "$frames"/*.png; do
  # A little above the middle of the screen lies the splash's ground, navy or blue.
  c=$(convert "$f" -format '%[pixel:p{640,480}]' info: 2>/dev/null || true)
  if [[ "$c" == *"(0,0,128)"* || "$c" == *"(0,0,255)"* || "$c" == "navy" || "$c" == "blue" ]]; then
    cp "$f" "$KOV_SHOTS/keyboard-splash.png"
    break
  fi
done
rm -rf "$frames"

activate() { make_active "$BAR" "$bar"; }
launched() {
  local command
  command=$(recorded_command "$RECORD") || fail "nothing was started ($1)"
  [[ "$command" == *" $1" ]] || fail "expected a start with '$1', got '$command'"
}

activate
xdotool key Right Right
xdotool key Return
launched beta
shot keyboard-current-beta
# Beta, the group button, then round to Alpha: Delta lives in group 1 and is not walked over.
# (A started program may take the activation: the bar is made active again before each key.)
activate
xdotool key Right Right
xdotool key Return
launched alpha
# D starts Delta from group 1; the main group stays with Alpha current, so Enter starts Alpha.
activate
xdotool key d
launched delta
activate
xdotool key Return
launched alpha

# Ctrl+G opens Go To; its Cancel closes it again.
activate
xdotool key ctrl+g
wait_window 'Go To\.\.\.' >/dev/null || fail "Ctrl+G did not open Go To"
shot keyboard-goto
wine "$KOV_BIN/app_answer.exe" click 'Go To...' Cancel </dev/null >/dev/null 2>&1 || fail "Go To could not be cancelled"
wait_for sh -c "! xdotool search --onlyvisible --name '^Go To\.\.\.\$' >/dev/null 2>&1" || fail "Go To stayed open"

# Insert opens the properties of a new item.
activate
xdotool key Insert
wait_window 'ToolBar Item Info' >/dev/null || fail "Insert did not open the properties of a new item"
shot keyboard-new-item
wine "$KOV_BIN/app_answer.exe" click 'ToolBar Item Info' Cancel </dev/null >/dev/null 2>&1 ||
  fail "the new item's properties could not be cancelled"
wait_for sh -c "! xdotool search --onlyvisible --name '^ToolBar Item Info\$' >/dev/null 2>&1" ||
  fail "the properties stayed open"

# F1: the help document at the bar's context, through the page that carries the anchor.
activate
xdotool key F1
wait_for test -f "$RECORD" || fail "F1 opened nothing"
page=$(sed -n 's/^command=.*"\(.*\)"$/\1/p' "$RECORD" | tr -d '\r')
rm -f "$RECORD"
grep -q 'KOV_DOK.HTM#context-1"' "$(winepath -u "$page")" || fail "F1 did not lead to the help's first context ($page)"

peer close "$BAR" >/dev/null
wait_exit
reg_delete_key
echo "arrows, Enter, item keys and F1 worked on the real bar"
