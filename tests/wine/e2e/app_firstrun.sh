#!/usr/bin/env bash
# The real KovDOK.exe without settings: the first-run message, the data folder, the two questions
# once the bar is on screen, and on close a key with the first-run items. A second start reads it
# back without any question and writes the same key again.
. "$(dirname "$0")/lib.sh" "$1"

bar_title='KovDOK V6.01'
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Without a window manager Wine takes up to 2 seconds to take a closed window off the display.
hidden() { ! visible "$1"; }
gone() { wait_for hidden "$1"; }
# Clicks a button of a window (and fills its edit field), without relying on the keyboard focus.
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }

close_bar() {
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  answer KovDOK Yes
  local code=0
  wait "$KOV_PID" || code=$?
  KOV_PID=""
  [ "$code" = 1 ] || fail "the program ended with exit code $code, not 1"
}

key_dump() { wine reg query "$KOV_KEY" 2>/dev/null | tr -d '\r' | sort; }

reg_delete_key
kov_start
wait_window Warning >/dev/null || fail "no first-run message"
visible "$bar_title" && fail "the bar is visible before the first-run message is answered"
answer Warning OK
wait_window 'Data Path' >/dev/null || fail "the data folder was not asked for"
visible "$bar_title" && fail "the bar is visible before the data folder is given"
answer 'Data Path' OK 'C:\kovdata'
wait_window 'KovDOK Setup' >/dev/null || fail "no import question"
visible "$bar_title" || fail "the import question came before the bar was shown"
shot app_firstrun_question
answer 'KovDOK Setup' No  # neither the import nor the help viewer
answer 'KovDOK Setup' No
gone 'KovDOK Setup' || fail "a third question"
shot app_firstrun
close_bar

# Wine has neither File Manager nor Print Manager: today's Explorer and printers folder stand in,
# and the programs it lacks with no such counterpart are left out of the 16.
count=$(reg_value NumApps)
[ "$count" -ge 9 ] && [ "$count" -lt 16 ] || fail "NumApps is '$count'"
# Every line ends with its slot of the icon cache, written into the data folder.
[ "$(reg_value APP3)" = 'ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}3' ] || fail "APP3 is '$(reg_value APP3)'"
[ "$(reg_value APP5)" = 'ICON=EXPLORER.EXE,,,EXPLORER.EXE,0,Explorer,{=},#0@0| {ICF}5' ] || fail "APP5 is '$(reg_value APP5)'"
[ "$(reg_value APP6)" = 'ICON=KOVGROUP,,,KOVGROUP,8,Applications,{=},#1@0| {ICF}6' ] || fail "APP6 is '$(reg_value APP6)'"
last=APP$((count - 1))
[ "$(reg_value $last)" = "ICON=CONTROL.EXE,,PRINTERS,CONTROL.EXE,0,Printers,{=},#0@2| {ICF}$((count - 1))" ] ||
  fail "$last is '$(reg_value $last)'"
[ -z "$(reg_value APP$count)" ] || fail "more than $count item lines"
[ "$(reg_value NotesPath)" = 'C:\kovdata\' ] || fail "NotesPath is '$(reg_value NotesPath)'"
[ "$(reg_value FolderTabs)" = V ] || fail "FolderTabs is '$(reg_value FolderTabs)'"
first=$(key_dump)

kov_start
wait_window "$bar_title" >/dev/null || fail "the bar did not come back"
# Nothing to wait for when nothing is asked: a question would follow the bar at once, so a
# second's look is enough; under load it can only miss one, never fail a good start.
sleep 1
for title in Warning 'Data Path' 'KovDOK Setup'; do
  visible "$title" && fail "'$title' on the second start"
done
shot app_second_start
close_bar
[ "$(key_dump)" = "$first" ] || fail "the second start wrote another key: $(diff <(echo "$first") <(key_dump))"
echo "first run: message, data folder, questions after the bar; second start reads and writes the same key"
