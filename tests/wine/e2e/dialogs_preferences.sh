#!/usr/bin/env bash
# The preferences in the real KovDOK.exe: every page is visited (and photographed), every control that can
# change is changed through the control itself, OK writes every setting and lays the bar out again, the
# caption style change shows its message once, and the RUN tool goes and comes back at the end.
. "$(dirname "$0")/lib.sh" "$1"

bar_title='KovDOK V6.01'
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }
drive() { wine "$KOV_BIN/ui_driver.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() {
  for _ in $(seq 40); do visible "$1" || return 0; sleep 0.1; done
  return 1
}
# The next page, with the keys a user presses; `$1` is a control of that page. A key that reaches Wine
# before the focus does is lost, so it is pressed again until the page shows.
shown() { [ "$(drive state Preferences "$1" | cut -d' ' -f3)" = 1 ]; }
next_page() {
  local try
  for try in 1 2 3 4 5; do
    xdotool windowfocus --sync "$prefs" key ctrl+Tab
    for _ in $(seq 30); do shown "$1" && return 0; sleep 0.1; done
  done
  fail "page of control $1 did not come up"
}
click() { drive click Preferences "$1" || fail "no control $1"; }
checked() { drive state Preferences "$1" | cut -d' ' -f1; }
app_lines() { wine reg query "$KOV_KEY" 2>/dev/null | tr -d '\r' | sed -n -E 's/^ +APP[0-9]+ +REG_SZ +//p'; }
geometry() { xdotool getwindowgeometry "$bar" | tr -d '\n'; }

# A first run makes the key the test starts from.
kov_first_run
wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "no bar to close"
answer KovDOK Yes
wait_exit

names='TopMost CustomizedMinimize SingleLClick SingleRClick ConfirmExit ReturnToTop DClickGroup MinimizeWin
HalfHeightCaption HideGroups AutoHide DisableICache NoteFirstLine DateFormat TimeDisplay ShowTitles FolderTabs
MainGroupName MemToolIsGraph ChimeType MemWarning AutoSize IconSize NotesPath ConfigTool ClockTool MemoryTool NumApps'
declare -A before
for n in $names; do before[$n]=$(reg_value "$n"); done
app_lines | grep -q '^ICON=KOVRUN,' || fail "the first-run set has no RUN tool"
perf_before=$(app_lines | grep -c '^ICON=KOVPERF' || true)

kov_start
bar=$(wait_window "$bar_title" 150) || fail "the bar did not start"
sleep 1
shot dialogs_preferences_bar_before
geometry_before=$(geometry)

drive command "$bar_title" 40019
prefs=$(wait_window Preferences 100) || fail "the bar's command did not open the preferences"
sleep 0.5

# General
[ "$(drive state Preferences 1394)" = '0 0 1' ] || fail "Windows Shell is '$(drive state Preferences 1394)'"
for id in 1396 1397 1398 1399 1619 1625 1436 1400 1403 1609 1610 1612 1620; do click $id; done
shot dialogs_preferences_general
# Time & Date
next_page 1389
if [ "$(checked 1388)" = 1 ]; then click 1386; else click 1388; fi
click 1389
shot dialogs_preferences_timedate
# Titles & Tabs: names under the icons, tabs on top, a main group name with blanks around it
next_page 1437
drive select Preferences 1428 1
drive select Preferences 1429 1
drive settext Preferences 1437 '  Work Group  '
shot dialogs_preferences_titlestabs
# Show Tools: the clock, memory, RUN, notes, exit and preferences tools go, the print tool comes, the
# performance tool goes or comes
next_page 1418
[ "$(drive state Preferences 1416)" = '0 0 1' ] || fail "Show Resources Tool is '$(drive state Preferences 1416)'"
for id in 1414 1417 1418 1419 1420 1426 1435 1422; do click $id; done
shot dialogs_preferences_showtools
# Tool Display
next_page 1413
[ "$(drive state Preferences 1412)" = '0 0 1' ] || fail "Res Tool Is Graphical is '$(drive state Preferences 1412)'"
click 1413
click 1415
shot dialogs_preferences_tooldisplay
next_page 1380
shot dialogs_preferences_hotkey
next_page 1390
shot dialogs_preferences_fonts
# Chimes
next_page 1421
if [ "$(checked 1424)" = 1 ]; then click 1421; else click 1424; fi
shot dialogs_preferences_chimes
# Warnings
next_page 1425
drive settext Preferences 1425 25
drive settext Preferences 1427 30
shot dialogs_preferences_warnings
# Sounds: clearing acts at once
next_page 1402
click 1410
[ "$(drive text Preferences 1411)" = '[None]' ] || fail "the run sound shows '$(drive text Preferences 1411)'"
shot dialogs_preferences_sounds
# Sizing: resize vertically, small icons
next_page 1600
if [ "$(checked 1600)" = 1 ]; then click 1601; else click 1600; fi
click 1614
shot dialogs_preferences_sizing
# Directories: a folder that is not there yet is made
next_page 1372
drive settext Preferences 1372 'C:\kovdata2'
shot dialogs_preferences_directories

click 1
wait_window 'KovDOK Warning' 100 >/dev/null || fail "no restart message for the caption style"
shot dialogs_preferences_restart
answer 'KovDOK Warning' OK
gone Preferences || fail "the preferences stayed open"
visible 'KovDOK Warning' && fail "a second message"
sleep 1
shot dialogs_preferences_bar_after

for n in $names; do
  [ "$(reg_value "$n")" != "${before[$n]}" ] || fail "$n stayed '${before[$n]}'"
done
[ "$(reg_value IconSize)" = 0x18 ] || fail "IconSize is '$(reg_value IconSize)'"
[ "$(reg_value FolderTabs)" = H ] || fail "FolderTabs is '$(reg_value FolderTabs)'"
[ "$(reg_value MainGroupName)" = 'Work Group' ] || fail "MainGroupName is '$(reg_value MainGroupName)'"
[ "$(reg_value MemWarning)" = 25 ] || fail "MemWarning is '$(reg_value MemWarning)'"
[ "$(reg_value NotesPath)" = 'C:\kovdata2\' ] || fail "NotesPath is '$(reg_value NotesPath)'"
[ -d "$WINEPREFIX/drive_c/kovdata2" ] || fail "the data folder was not made"
[ "$(reg_value ShowTitles)" != "${before[ShowTitles]}" ] || fail "ShowTitles stayed"
[ "$(app_lines | grep -c '^ICON=KOVPERF' || true)" != "$perf_before" ] || fail "the performance tool did not come or go"
app_lines | grep -q '^ICON=KOVRUN,' && fail "the RUN tool is still stored"
app_lines | grep -q '^ICON=KOVNOTE,' && fail "the notes tool is still stored"
app_lines | grep -q '^ICON=KOVEXIT,' && fail "the exit tool is still stored"
app_lines | grep -q '^ICON=KOVPRINT,' || fail "no print tool was stored"
geometry_after=$(geometry)
[ "$geometry_after" != "$geometry_before" ] || fail "the bar was not laid out again ($geometry_after)"
echo "bar before: $geometry_before; after: $geometry_after"

# The RUN tool back: a new button at the end of the item list, and no message this time.
drive command "$bar_title" 40019
prefs=$(wait_window Preferences 100) || fail "the preferences did not open again"
for id in 1389 1437 1418; do next_page $id; done
[ "$(checked 1418)" = 0 ] || fail "Show RUN Tool is still checked"
click 1418
click 1
gone Preferences || fail "the preferences stayed open"
visible 'KovDOK Warning' && fail "a restart message without a change"
last="APP$(( $(reg_value NumApps) - 1 ))"
case "$(reg_value "$last")" in 'ICON=KOVRUN,,,KOVRUN,0,RUN,{=},#0@0|'*) ;; *) fail "the RUN tool is not last: $last is '$(reg_value "$last")'" ;; esac
sleep 0.5
shot dialogs_preferences_run_back

# "Confirm On Exit" is off now: the bar closes without asking.
wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "no bar to close"
wait_exit
echo "preferences: ok"
