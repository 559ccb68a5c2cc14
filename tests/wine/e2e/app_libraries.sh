#!/usr/bin/env bash
# The shell, common-dialog and sound libraries are not loaded with the real KovDOK.exe but at their
# first use: the About box (shell), the ASCII chart's font box (common dialogs) and the memory
# warning's sound each load their library then, and work.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
LOG=$KOV_BUILD/libraries-loaddll.log
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1; }
drive() { wine "$KOV_BIN/ui_driver.exe" "$@" </dev/null >/dev/null 2>&1; }
loaded() { grep -qi "Loaded L\".*\\\\$1\"" "$LOG"; }

reg_delete_key
add() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
add NotesPath 'C:\'
add ConfirmExit No
# A warning level above any free share: the memory tool's first paint sounds the warning.
add MemWarning 101
add WarningSound 'C:\windows\media\kovwarning.wav'

# Started as kov_start does, with the loader's trace kept.
(cd "$KOV_BIN" && WINEDEBUG=+loaddll exec wine KovDOK.exe </dev/null >/dev/null 2>"$LOG") &
KOV_PID=$!
wait_window "$BAR" >/dev/null || fail "the bar did not appear"

wait_for loaded WINMM.DLL || fail "the memory warning did not load the sound library"
loaded SHELL32.dll && fail "the shell library was loaded before anything needed it"
loaded COMDLG32.dll && fail "the common dialogs were loaded before anything needed them"

drive command "$BAR" 40018 || fail "no bar to ask for the About box"
about=$(wait_window 'About .*') || fail "the About box did not come up"
loaded SHELL32.dll || fail "the About box came up without the shell library"
answer "$(xdotool getwindowname "$about")" OK || fail "could not close the About box"

drive command "$BAR" 40023 || fail "no bar to ask for the ASCII chart"
wait_window 'ASCII List' >/dev/null || fail "the ASCII chart did not come up"
drive click 'ASCII List' 1379 || fail "the chart has no Font button"
wait_window 'Font' >/dev/null || fail "the font box did not come up"
loaded COMDLG32.dll || fail "the font box came up without the common-dialog library"
answer Font Cancel || fail "could not cancel the font box"
answer 'ASCII List' Close || fail "could not close the chart"

wine "$KOV_BIN/app_answer.exe" close "$BAR" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar ended with $KOV_EXIT"
echo "libraries: shell, common dialogs and sound loaded at their first use, each doing its job"
