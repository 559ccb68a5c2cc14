#!/usr/bin/env bash
# The run box of the real bar: the RUN tool opens it, what is typed runs (upper-cased, as the box
# does), and after the close the history is in the settings key, most recent first.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
RECORD=$KOV_BUILD/runbox-record.txt
seed_run_tool_bar

rm -f "$RECORD"
export KOV_RECORD_FILE
KOV_RECORD_FILE=$(winepath -w "$RECORD")
# The recorder under a name without blanks, so the command is the same upper-cased.
program='C:\KOVREC.EXE'
cp "$KOV_BIN/kov_record.exe" "$WINEPREFIX/drive_c/KOVREC.EXE"
kov_start
bar=$(wait_window "$BAR") || fail "the bar did not appear"

run_in_box "$BAR" "$bar" "$program first" runbox
command=$(recorded_command "$RECORD") || fail "the run box started nothing"
[ "$command" = 'C:\KOVREC.EXE FIRST' ] || fail "the run box started '$command'"
run_in_box "$BAR" "$bar" "$program second"
command=$(recorded_command "$RECORD") || fail "the second command started nothing"
[ "$command" = 'C:\KOVREC.EXE SECOND' ] || fail "the run box started '$command'"

wine "$KOV_BIN/hotkeys_peer.exe" close "$BAR" </dev/null >/dev/null 2>&1
wait_exit
[ "$(reg_value RUN0)" = 'C:\KOVREC.EXE SECOND' ] || fail "RUN0 is '$(reg_value RUN0)'"
[ "$(reg_value RUN1)" = 'C:\KOVREC.EXE FIRST' ] || fail "RUN1 is '$(reg_value RUN1)'"
rm -f "$WINEPREFIX/drive_c/KOVREC.EXE"
reg_delete_key
echo "the run box started both commands and saved them most recent first"
