#!/usr/bin/env bash
# The activation hot key with the real KovDOK.exe and KOVKH32.DLL, typed with xdotool:
# - into Wine's notepad: Alt+Ctrl+R brings the bar to the front, nothing reaches notepad's text,
#   and the system has mapped the library into notepad's process to run the hook there;
# - into hotkeys_peer.exe, which logs every key message it gets: Ctrl+R arrives, the R of
#   Alt+Ctrl+R does not (Ctrl+Alt+R types no character, so notepad's text alone cannot show it);
# - after a restart with Ctrl+Shift+F5 stored, that combination works and the old one is gone;
# - once the bar has closed, its hook is gone and the keys pass.
# The bar is closed, never killed: a killed bar leaves its global hook behind in this Wine, and the
# hook keeps firing in every program afterwards.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
front_title() { peer foreground -; }
LOG=$KOV_BUILD/hotkeys-peer.log
cleanup() {
  wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
  wine taskkill /f /im hotkeys_peer.exe >/dev/null 2>&1 || true
  kov_kill
}
trap cleanup EXIT

front_is() { [[ "$(front_title)" =~ ^$1$ ]]; }
notepad_has() { [ "$(peer text Notepad)" = "$1" ]; }
# Puts a window in front for Win32 (foreground) and for X (keyboard focus); both are needed here.
bring() {
  local class=$1 xid=$2 title=$3
  peer front "$class" >/dev/null
  xdotool windowfocus --sync "$xid"
  wait_for front_is "$title" || fail "$class could not be put in front (front: '$(front_title)')"
}
# Keys since the last mark, from the peer's log.
mark() { cp "$LOG" "$LOG.mark"; }
since_mark() { { diff "$LOG.mark" "$LOG" || true; } | sed -n 's/^> //p' | tr -d '\r' | tr '\n' ' '; }
# Every combination here starts with Ctrl, which is let go last: once the peer has logged its
# release, or the bar has come to the front (the release then goes there), every key before it
# has been handled.
handled() { [[ " $(since_mark) " == *" U11 "* ]] || front_is "$BAR"; }
# Types a key combination and prints the key messages the peer logged meanwhile.
press() {
  mark
  xdotool key "$1"
  wait_for handled || fail "$1 reached neither the peer nor the bar"
  since_mark
}

start_bar() {
  kov_start
  wait_window "$BAR" >/dev/null || fail "the bar did not appear"
}
close_bar() {
  peer close "$BAR" >/dev/null
  local code=0
  wait "$KOV_PID" || code=$?
  KOV_PID=""
  [ "$code" = 1 ] || fail "the bar did not end with its exit code 1 (got $code)"
}

reg_delete_key
# Settings that exist (no first-run questions) with a data folder (no folder question).
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1
start_bar

(exec wine notepad </dev/null >/dev/null 2>&1) &
notepad=$(wait_window '.*Notepad') || fail "notepad did not appear"
rm -f "$LOG"
(exec wine "$KOV_BIN/hotkeys_peer.exe" log "$(winepath -w "$LOG")" </dev/null >/dev/null 2>&1) &
peerwin=$(wait_window 'Hot key peer') || fail "the peer did not appear"

# Notepad.
wine "$KOV_BIN/hotkeys_peer.exe" mapped notepad.exe </dev/null >/dev/null 2>&1 &&
  fail "KOVKH32.DLL was in notepad before any key was typed"
NOTEPAD_TITLE='.*Notepad'
bring Notepad "$notepad" "$NOTEPAD_TITLE"
xdotool type --delay 50 ab
wait_for notepad_has ab || fail "notepad did not get the typing: '$(peer text Notepad)'"
xdotool key ctrl+r
# The x typed after it arrives once notepad has handled Ctrl+R.
xdotool type x
wait_for notepad_has abx || fail "notepad did not get the typing: '$(peer text Notepad)'"
[ "$(front_title)" != "$BAR" ] || fail "Ctrl+R brought the bar forward"
xdotool key ctrl+alt+r
wait_for front_is "$BAR" || fail "Alt+Ctrl+R did not bring the bar forward (front: '$(front_title)')"
shot hotkeys_activation
[ "$(peer text Notepad)" = abx ] || fail "notepad's text changed: '$(peer text Notepad)'"
wine "$KOV_BIN/hotkeys_peer.exe" mapped notepad.exe </dev/null >/dev/null 2>&1 ||
  fail "KOVKH32.DLL is not mapped in notepad's process"
bring Notepad "$notepad" "$NOTEPAD_TITLE"
xdotool type r
wait_for notepad_has abxr || fail "a plain r did not reach notepad: '$(peer text Notepad)'"

# The peer sees key messages themselves.
bring KovHotkeyPeer "$peerwin" 'Hot key peer'
got=$(press ctrl+r)
[[ " $got " == *" D52 "* && " $got " == *" C12 "* ]] || fail "Ctrl+R did not reach the peer: $got"
[ "$(front_title)" = 'Hot key peer' ] || fail "Ctrl+R moved the front window"
got=$(press ctrl+alt+r)
[ "$(front_title)" = "$BAR" ] || fail "Alt+Ctrl+R from the peer did not bring the bar forward"
[[ " $got " == *" D11 "* ]] || fail "the peer did not get the modifiers: $got"
[[ " $got " != *" D52 "* && " $got " != *" U52 "* ]] || fail "the peer got the hot key's R: $got"

# A stored Ctrl+Shift+F5 is what the next start hands to the library.
close_bar
wine reg add "$KOV_KEY" /v HotModifierKey /t REG_SZ /d 17 /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v HotKey /t REG_SZ /d 116 /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v HotText /t REG_SZ /d Ctrl+Shift+F5 /f >/dev/null 2>&1
start_bar
bring KovHotkeyPeer "$peerwin" 'Hot key peer'
got=$(press ctrl+alt+r)
[[ " $got " == *" D52 "* ]] || fail "Alt+Ctrl+R did not reach the peer after the change: $got"
[ "$(front_title)" = 'Hot key peer' ] || fail "the old Alt+Ctrl+R still brought the bar forward"
got=$(press ctrl+shift+F5)
[ "$(front_title)" = "$BAR" ] || fail "Ctrl+Shift+F5 did not bring the bar forward"
[[ " $got " != *" D74 "* ]] || fail "the peer got the hot key's F5: $got"

close_bar
bring KovHotkeyPeer "$peerwin" 'Hot key peer'
got=$(press ctrl+shift+F5)
[[ " $got " == *" D74 "* ]] || fail "Ctrl+Shift+F5 was still taken after the bar closed: $got"
echo "hot key: brings the bar forward from notepad and the peer and is swallowed there; a stored one takes over"
