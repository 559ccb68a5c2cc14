#!/usr/bin/env bash
# The run box of the real bar: the RUN tool opens it, what is typed runs (upper-cased, as the box
# does), and after the close the history is in the settings key, most recent first.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
RECORD=$KOV_BUILD/runbox-record.txt
reg_delete_key
add() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
add NotesPath 'C:\'
add ConfirmExit No
add NumApps 1
add APP0 'ICON=KOVRUN,,,,0,Run,{=},#0@0| '

rm -f "$RECORD"
export KOV_RECORD_FILE
KOV_RECORD_FILE=$(winepath -w "$RECORD")
# The recorder under a name without blanks, so the command is the same upper-cased.
program='C:\KOVREC.EXE'
cp "$KOV_BIN/kov_record.exe" "$WINEPREFIX/drive_c/KOVREC.EXE"
kov_start
bar=$(wait_window "$BAR") || fail "the bar did not appear"

run_in_box() {
  make_active "$BAR" "$bar"
  xdotool key Right Return  # the RUN tool is the only item: the arrow makes it current
  wait_window 'Run Tool' >/dev/null || fail "the RUN tool did not open the run box"
  wine "$KOV_BIN/ui_driver.exe" settext 'Run Tool' 1342 "$1" </dev/null >/dev/null 2>&1 || fail "no command field"
  [ -n "${2:-}" ] && shot "$2"
  wine "$KOV_BIN/app_answer.exe" click 'Run Tool' RUN </dev/null >/dev/null 2>&1 || fail "RUN could not be pressed"
}

run_in_box "$program first" runbox
command=$(recorded_command "$RECORD") || fail "the run box started nothing"
[ "$command" = 'C:\KOVREC.EXE FIRST' ] || fail "the run box started '$command'"
run_in_box "$program second"
command=$(recorded_command "$RECORD") || fail "the second command started nothing"
[ "$command" = 'C:\KOVREC.EXE SECOND' ] || fail "the run box started '$command'"

wine "$KOV_BIN/hotkeys_peer.exe" close "$BAR" </dev/null >/dev/null 2>&1
wait_exit
[ "$(reg_value RUN0)" = 'C:\KOVREC.EXE SECOND' ] || fail "RUN0 is '$(reg_value RUN0)'"
[ "$(reg_value RUN1)" = 'C:\KOVREC.EXE FIRST' ] || fail "RUN1 is '$(reg_value RUN1)'"
rm -f "$WINEPREFIX/drive_c/KOVREC.EXE"
reg_delete_key
echo "the run box started both commands and saved them most recent first"
