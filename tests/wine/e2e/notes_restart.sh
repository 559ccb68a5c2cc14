#!/usr/bin/env bash
# Two notes made with the notes tool of the real KovDOK.exe and typed into with real key events, one
# given its own font and minimized; after a close and a restart both come back with their text,
# title, font and minimized state, and keep their stored font although the default one changed.
. "$(dirname "$0")/lib.sh" "$1"
. "$(dirname "$0")/notes_lib.sh"

today="Note $(date +%-m)-$(date +%-d)-$(date +%y)"

# Gives the note whose caption is $1 the title $2 through Ctrl+E and the title prompt.
retitle() {
  focus_window "$1" >/dev/null
  xdotool key ctrl+e
  focus_window "Enter Note's Title" >/dev/null
  xdotool key End shift+Home BackSpace
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_window "$2" 200 >/dev/null || fail "the note did not take the title '$2'"
}

new_note() {
  local before
  before=$(note_count)
  xdotool mousemove $tool click --repeat 2 --delay 80 1
  wait_until "a double click on the notes tool made no note" notes_back $((before + 1))
  wait_window "$today" 200 >/dev/null || fail "the new note is not titled '$today'"
}

note_line() { peer notes | grep "^$1|" || true; }
is_iconic() { [ "$(note_line "$1" | cut -d'|' -f4)" = "$2" ]; }

seed_bar
start_bar
tool=$(peer center "$bar_title" KovIconButton | head -n 1)
[ -n "$tool" ] || fail "the notes tool is not on the bar"

new_note
focus_window "$today" >/dev/null
xdotool type --delay 20 'milk'
xdotool key Return
xdotool type --delay 20 'bread'
retitle "$today" Shopping

new_note
focus_window "$today" >/dev/null
xdotool type --delay 20 'call Bob at 9'
# Its own font, chosen in the font dialog with the keyboard.
xdotool key ctrl+t
focus_window Font >/dev/null
xdotool type --delay 20 'DejaVu Sans Mono'
xdotool key Tab Tab
xdotool type '20'
xdotool key Return
wait_until "the font dialog did not close" sh -c '! xdotool search --onlyvisible --name "^Font\$" >/dev/null 2>&1'
retitle "$today" Work
focus_window Work >/dev/null
# The system menu's Minimize: the N waits in the queue until the menu reads it.
xdotool key alt+space n
wait_until "the Work note did not minimize" is_iconic Work 1
shot notes_two_notes

[ "$(note_line Shopping | cut -d'|' -f6)" = 'milk\nbread' ] || fail "typed text is '$(note_line Shopping)'"
close_bar
[ -f "$NOTES_FILE" ] || fail "no notes file was written"
saved=$(read_notes "$NOTES_FILE")
[ "$(echo "$saved" | sed -n 1p)" = 'Shopping|0|Times New Roman|18|milk\nbread' ] || fail "first note saved as '$saved'"
# The height the font dialog gives for 20 points depends on the screen's resolution.
echo "$saved" | sed -n 2p | grep -q '^Work|1|DejaVu Sans Mono|-[0-9]*|call Bob at 9$' || fail "second note saved as '$saved'"
cp "$NOTES_FILE" "$KOV_SHOTS/notes_first_save.not"

# Another default note font: the restored notes keep theirs.
wine reg add "$KOV_KEY" /v NotesFontName /t REG_SZ /d 'Arial' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v NotesFontHeight /t REG_SZ /d '30' /f >/dev/null 2>&1
start_bar
wait_until "the notes did not come back" notes_back 2
wait_window Shopping 200 >/dev/null || fail "Shopping is not shown"
line=$(note_line Shopping)
[ "$(echo "$line" | cut -d'|' -f2,4,6)" = '100 100 300 400|0|milk\nbread' ] || fail "Shopping came back as '$line'"
wait_until "Work did not come back minimized" is_iconic Work 1
[ "$(note_line Work | cut -d'|' -f6)" = 'call Bob at 9' ] || fail "Work came back as '$(note_line Work)'"
shot notes_restarted
close_bar
cmp -s "$NOTES_FILE" "$KOV_SHOTS/notes_first_save.not" ||
  fail "the second save differs: $(read_notes "$NOTES_FILE")"
echo "two notes typed, titled, one with its own font and minimized; after a restart the same notes file"
