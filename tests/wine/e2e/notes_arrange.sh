#!/usr/bin/env bash
# Arrange All with five notes of the real KovDOK.exe, one of them minimized: the real window
# rectangles cascade from the screen's corner 30 pixels apart, each note keeps its size, the last
# lies on top. Then the Note Information dialog from the note's menu counts them, and its Minimize
# All minimizes every note and closes the dialog.
. "$(dirname "$0")/lib.sh" "$1"
. "$(dirname "$0")/notes_lib.sh"

seed_bar
make_notes_file 'N1|0|400 300 600 450|one' 'N2|0|420 310 650 500|two' 'N3|1|440 320 700 520|three' \
  'N4|0|460 330 640 430|four' 'N5|0|480 340 780 640|five'
start_bar
wait_until "the five notes did not come back" notes_back 5
for n in N1 N2 N4 N5; do wait_window "$n" 200 >/dev/null || fail "$n is not shown"; done
shot notes_before_arrange

focus_window N1 >/dev/null
xdotool key ctrl+a
# Title and the window rectangle (left top right bottom) each note must have, not minimized.
expected='N1|0 0 200 150|0
N2|30 30 260 220|0
N3|60 60 320 260|0
N4|90 90 270 190|0
N5|120 120 420 420|0'
arranged() { [ "$(peer notes | cut -d'|' -f1,2,4 | sort)" = "$expected" ]; }
wait_until "Arrange All placed the notes at: $(peer notes | cut -d'|' -f1,2,4 | tr '\n' ' ')" arranged
# The last one lies on top of the others (the list is in the system's order, top first).
[ "$(peer notes | head -n 1 | cut -d'|' -f1)" = N5 ] || fail "N5 is not on top: $(peer notes | cut -d'|' -f1 | tr '\n' ' ')"
shot notes_arranged

focus_window N5 >/dev/null
xdotool key alt+o i
wait_window 'Note Information' 200 >/dev/null || fail "Options > Info did not open the dialog"
[ "$(peer item 'Note Information' 1355)" = 5 ] || fail "the dialog counts '$(peer item 'Note Information' 1355)'"
shot notes_information
answer 'Note Information' 'Minimize All'
all_minimized() { [ "$(peer notes | cut -d'|' -f4 | sort -u)" = 1 ]; }
wait_until "Minimize All left notes open" all_minimized
wait_until "Minimize All did not close the dialog" sh -c "! xdotool search --onlyvisible --name '^Note Information\$' >/dev/null 2>&1"

close_bar
[ "$(read_notes "$NOTES_FILE" | cut -d'|' -f1,2 | tr '\n' ' ')" = 'N1|1 N2|1 N3|1 N4|1 N5|1 ' ] ||
  fail "saved: $(read_notes "$NOTES_FILE")"
echo "Arrange All: five notes at 0,0 to 120,120 with their sizes; the information dialog counts 5 and minimizes all"
