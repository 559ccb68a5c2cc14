#!/usr/bin/env bash
# The activation hot key with the real KovDOK.exe and KOVKH32.DLL: typed with xdotool into Wine's
# notepad, Alt+Ctrl+R brings the bar to the front and notepad never gets the "r".
. "$(dirname "$0")/lib.sh" "$1"

peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
NOTEPAD_PID=""
cleanup() {
  [ -n "$NOTEPAD_PID" ] && wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
  kov_kill
}
trap cleanup EXIT

reg_delete_key
# Settings that exist (no first-run questions) with a data folder (no folder question).
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
kov_start
bar=$(wait_window 'KovDOK V6.01' 150) || fail "the bar did not appear"

(exec wine notepad </dev/null >/dev/null 2>&1) &
NOTEPAD_PID=$!
notepad=$(wait_window '.*Notepad' 150) || fail "notepad did not appear"

front_notepad() {
  # Win32's idea of the front window and X's keyboard focus, both on notepad.
  peer front Notepad >/dev/null
  xdotool windowfocus --sync "$notepad"
  sleep 0.3
  [ "$(peer foreground -)" != 'KovDOK V6.01' ] || fail "notepad could not be put in front"
}

wine "$KOV_BIN/hotkeys_peer.exe" mapped notepad.exe </dev/null >/dev/null 2>&1 &&
  echo "note: KOVKH32.DLL already mapped in notepad before any key"
front_notepad
xdotool type --delay 50 ab
sleep 0.3
[ "$(peer text Notepad)" = ab ] || fail "notepad did not get the typing: '$(peer text Notepad)'"

# Ctrl+R alone is no hot key: notepad stays in front.
xdotool key ctrl+r
sleep 0.3
[ "$(peer foreground -)" != 'KovDOK V6.01' ] || fail "Ctrl+R brought the bar forward"

xdotool key ctrl+alt+r
sleep 0.5
front=$(peer foreground -)
[ "$front" = 'KovDOK V6.01' ] || fail "Alt+Ctrl+R did not bring the bar forward (front: '$front')"
shot hotkeys_activation
# The hook ran in notepad's own process: the system mapped the library there.
wine "$KOV_BIN/hotkeys_peer.exe" mapped notepad.exe </dev/null >/dev/null 2>&1 ||
  fail "KOVKH32.DLL is not mapped in notepad's process"
[ "$(peer text Notepad)" = ab ] || fail "notepad got the hot key's r: '$(peer text Notepad)'"

# A plain r still reaches notepad.
front_notepad
xdotool type r
sleep 0.3
[ "$(peer text Notepad)" = abr ] || fail "a plain r did not reach notepad: '$(peer text Notepad)'"
echo "hot key: Alt+Ctrl+R brings the bar forward from notepad and is swallowed there"
