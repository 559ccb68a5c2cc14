#!/usr/bin/env bash
# Start at log-on and a second KovDOK.exe while a bar runs: the preferences' box writes the quoted
# path of the program into the user's Run value and names another copy that the value starts; a
# second copy, from the same folder or from another copy's folder as the log-on list starts it, brings
# the running bar forward (another program was in front) and ends with no bar of its own. Once the
# bar has closed, the next start is a bar again.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
front_is() { [ "$(peer foreground -)" = "$1" ]; }
bars() { xdotool search --onlyvisible --name "^${BAR}\$" 2>/dev/null | wc -l; }
copy=$WINEPREFIX/drive_c/kovcopy
cleanup() {
  wine taskkill /f /im hotkeys_peer.exe >/dev/null 2>&1 || true
  rm -rf "$copy"
  wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v KovDOK /f >/dev/null 2>&1 || true
  kov_kill
}
trap cleanup EXIT

# Another copy of the program in a folder with a space in its name, as an installer leaves one.
rm -rf "$copy"
mkdir -p "$copy/Kov DOK"
cp "$KOV_BIN/KovDOK.exe" "$KOV_BIN/KOVKH32.DLL" "$copy/Kov DOK/"

reg_delete_key
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1
kov_start
wait_window "$BAR" >/dev/null || fail "the bar did not appear"
rm -f "$KOV_BUILD/secondcopy-peer.log"
(exec wine "$KOV_BIN/hotkeys_peer.exe" log "$(winepath -w "$KOV_BUILD/secondcopy-peer.log")" </dev/null >/dev/null 2>&1) &
peerwin=$(wait_window 'Hot key peer') || fail "the peer did not appear"

# Starts a second copy with `wine ARGS...`, which must end by itself with exit code 0 and leave the
# running bar in front of the peer.
second_copy() {
  peer front KovHotkeyPeer >/dev/null
  xdotool windowfocus --sync "$peerwin"
  wait_for front_is 'Hot key peer' || fail "the peer could not be put in front"
  local code=0
  (cd "$KOV_BIN" && exec timeout 60 wine "$@" </dev/null >/dev/null 2>&1) || code=$?
  [ "$code" = 0 ] || fail "the second copy ($*) did not end by itself with exit code 0 (got $code)"
  wait_for front_is "$BAR" || fail "the second copy ($*) did not bring the bar forward (front: '$(peer foreground -)')"
  [ "$(bars)" = 1 ] || fail "$(bars) bars after the second copy ($*)"
}

second_copy KovDOK.exe

# The preferences' box: the log-on list is to start this program, by its quoted full path.
drive() { wine "$KOV_BIN/ui_driver.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
run_value() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v KovDOK 2>/dev/null | tr -d '\r' |
    sed -n -E 's/^ +KovDOK +REG_SZ +//p'
}
no_prefs() { ! xdotool search --onlyvisible --name '^Preferences$' >/dev/null 2>&1; }
drive command "$BAR" 40019
wait_window Preferences >/dev/null || fail "the preferences did not open"
[ "$(drive state Preferences 1680)" = '0 1 1' ] || fail "the log-on box is '$(drive state Preferences 1680)' with no Run value"
[ "$(drive text Preferences 1680)" = 'Start KovDOK when I log on' ] || fail "the box reads '$(drive text Preferences 1680)'"
drive click Preferences 1680
drive click Preferences 1
wait_for no_prefs || fail "the preferences stayed open"
expected="\"$(winepath -w "$KOV_BIN/KovDOK.exe")\""
[ "${expected,,}" = "$(run_value | tr '[:upper:]' '[:lower:]')" ] || fail "the Run value is '$(run_value)', not $expected"
program=$(sed -E 's/^"([^"]*)".*/\1/' <<<"$(run_value)")
second_copy "$program"

# Another copy in the list: the page says so and names it.
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v KovDOK /t REG_SZ \
  /d '"C:\kovcopy\Kov DOK\KovDOK.exe" mono' /f >/dev/null 2>&1
drive command "$BAR" 40019
wait_window Preferences >/dev/null || fail "the preferences did not open again"
[ "$(drive state Preferences 1680)" = '0 1 1' ] || fail "the log-on box is '$(drive state Preferences 1680)' for another copy"
[ -n "$(drive text Preferences 1681)" ] || fail "no line says that another copy starts at log-on"
[ "$(drive text Preferences 1682)" = '"C:\kovcopy\Kov DOK\KovDOK.exe" mono' ] ||
  fail "the other copy is named '$(drive text Preferences 1682)'"
shot secondcopy-prefs-othercopy
drive click Preferences 2
wait_for no_prefs || fail "the preferences stayed open after Cancel"
# As the log-on list starts the other copy: its quoted path, with its argument.
[ "$(run_value)" = '"C:\kovcopy\Kov DOK\KovDOK.exe" mono' ] || fail "the Run value changed to '$(run_value)'"
program=$(sed -E 's/^"([^"]*)".*/\1/' <<<"$(run_value)")
second_copy "$program" mono
shot secondcopy-front

# The bar closes; a start after that is a bar again, which closes as a bar does.
peer close "$BAR" >/dev/null
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar did not close as it should (exit code $KOV_EXIT)"
kov_start
wait_window "$BAR" >/dev/null || fail "no bar started after the first had closed"
peer close "$BAR" >/dev/null
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the next bar did not close as it should (exit code $KOV_EXIT)"
reg_delete_key
echo "a second copy, from the same folder and from another copy's, brought the bar forward and ended"
