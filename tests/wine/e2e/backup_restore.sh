#!/usr/bin/env bash
# Save Backup... and Restore Backup... on the real KovDOK.exe, through the bar's menu commands and
# the file dialogs: the backup is saved, the bar's items change, the restore asks, keeps the state
# before as a backup of its own, and the bar starts again with the items of the backup.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
DATA=C:\\kovbackup
UNIX_DATA=$(winepath -u 'C:\kovbackup')
peer() { wine "$KOV_BIN/hotkeys_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1; }
command() { wine "$KOV_BIN/ui_driver.exe" command "$BAR" "$1" </dev/null >/dev/null 2>&1; }
cleanup() {
  wine taskkill /f /im KovDOK.exe >/dev/null 2>&1 || true
  rm -rf "$UNIX_DATA"
}
trap cleanup EXIT

rm -rf "$UNIX_DATA"
mkdir -p "$UNIX_DATA"
reg_delete_key
add() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
add NotesPath "$DATA\\"
add ConfirmExit No
add APP0 'ICON=C:\ALPHA.EXE,,,C:\ALPHA.EXE,0,Alpha,{=},#0@0| '
add NumApps 1

kov_start
wait_window "$BAR" >/dev/null || fail "the bar did not appear"
command 40071
wait_window 'Save Backup' >/dev/null || fail "Save Backup... did not ask for a file"
answer 'Save Backup' Save "$DATA\\saved.KBK" || fail "the save dialog could not be answered"
wait_for test -s "$UNIX_DATA/saved.KBK" || fail "no backup file was written"
head -n 1 "$UNIX_DATA/saved.KBK" | grep -qx 'KovDOK backup 1' || fail "the backup does not start with its format line"
grep -q '^value 1 APP0 ICON=C:\\ALPHA.EXE' "$UNIX_DATA/saved.KBK" || fail "the item is not in the backup"

# The bar changes: the item's title is now another (as a user's edit would leave it in the key).
peer close "$BAR" >/dev/null
wait_exit
add APP0 'ICON=C:\BETA.EXE,,,C:\BETA.EXE,0,Beta,{=},#0@0| '
kov_start
wait_window "$BAR" >/dev/null || fail "the bar did not start again"

command 40072
wait_window 'Restore Backup' >/dev/null || fail "Restore Backup... did not ask for a file"
answer 'Restore Backup' Open "$DATA\\saved.KBK" || fail "the open dialog could not be answered"
wait_window 'KovDOK Backup' >/dev/null || fail "the restore did not ask"
shot backup_restore_question
answer 'KovDOK Backup' Yes || fail "the question could not be answered"
# The bar ends and starts again on the restored key.
wait_exit
[ "$(reg_value APP0 | cut -c1-17)" = 'ICON=C:\ALPHA.EXE' ] || fail "the key was not restored: $(reg_value APP0)"
wait_window "$BAR" >/dev/null || fail "the bar did not start again after the restore"
ls "$UNIX_DATA"/Before\ restore*.KBK >/dev/null 2>&1 || fail "no backup of the state before the restore"
grep -q '^value 1 APP0 ICON=C:\\BETA.EXE' "$UNIX_DATA"/Before\ restore*.KBK || fail "the state before is not in its backup"
peer close "$BAR" >/dev/null
wait_for sh -c "! xdotool search --onlyvisible --name '^$BAR\$' >/dev/null 2>&1" || fail "the restarted bar did not close"
reg_delete_key
echo "backup: saved through the menu, restored after a question with the state before kept, the bar started again on it"
