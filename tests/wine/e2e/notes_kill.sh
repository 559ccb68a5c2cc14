#!/usr/bin/env bash
# The bar killed hard while it saves 200 notes, at several moments after the close began: the notes
# file always reads back every note of the last good save, never fewer. Prints what each kill hit.
. "$(dirname "$0")/lib.sh" "$1"
. "$(dirname "$0")/notes_lib.sh"

seed_bar 'ConfirmExit=No'
notes=()
line='the quick brown fox jumps over the lazy dog, again and again and again\n'
body=''
for _ in $(seq 40); do body+=$line; done
for i in $(seq 200); do
  x=$((i % 40 * 20)) y=$((i % 25 * 24))
  notes+=("note $i|$((i % 10 == 0 ? 1 : 0))|$x $y $((x + 220)) $((y + 180))|note $i\\n$body")
done
make_notes_file "${notes[@]}"
good=$(read_notes "$NOTES_FILE")
[ "$(echo "$good" | grep -c .)" = 200 ] || fail "the seeded file does not read 200 notes"
bytes=$(stat -c %s "$NOTES_FILE")

kov_pid_is_the_bar() { ps -o cmd= -p "$KOV_PID" | grep -q KovDOK.exe; }
# Spins until the save's new file is there or the bar is gone (shell builtins only, so it is quick).
wait_for_new_file() { while kill -0 "$KOV_PID" 2>/dev/null && ! compgen -G "$NOTES_DIR/*.tmp" >/dev/null; do :; done; }
WAIT_TRIES=900
# A moment is "close+S" (S seconds after the close was asked for) or "new+S" (S seconds after the
# save's new file appeared); the moment of the kill is what this loop varies.
for moment in close+0 close+0.01 close+0.05 close+0.3 new+0 new+0 new+0 new+0.002 new+0.005 new+0.01; do
  before=$(stat -c %i "$NOTES_FILE")
  start_bar
  wait_until "the 200 notes did not come back" notes_back 200
  kov_pid_is_the_bar || fail "process $KOV_PID is not the bar"
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  [ "${moment%%+*}" = new ] && wait_for_new_file
  sleep "${moment#*+}"
  kill -9 "$KOV_PID" 2>/dev/null || true
  wait_exit
  now=$(read_notes "$NOTES_FILE")
  [ "$now" = "$good" ] ||
    fail "killed at $moment: the notes file reads $(echo "$now" | grep -c .) notes, not the 200 saved"
  left=$(find "$NOTES_DIR" -name '*.tmp' | wc -l)
  replaced=no
  [ "$(stat -c %i "$NOTES_FILE")" = "$before" ] || replaced=yes
  echo "kill at $moment: notes file replaced=$replaced, unfinished new files left=$left, 200 notes read back"
  all_left=$((${all_left:-0} + left))
done

# A close that runs to its end: the figure of how long the save of 200 notes and the close take.
# The start before it removes every unfinished new file the kills left, and nothing else.
touch "$NOTES_DIR/keep.tmp"
start_bar
wait_until "the 200 notes did not come back" notes_back 200
[ -z "$(find "$NOTES_DIR" -iname 'kov*.tmp')" ] ||
  fail "the start left $(find "$NOTES_DIR" -iname 'kov*.tmp' | wc -l) of the $all_left unfinished new files"
[ -f "$NOTES_DIR/keep.tmp" ] || fail "the start removed a file that is not one of the save's"
echo "the start removed the $all_left unfinished new files the kills left"
t0=$(date +%s%N)
wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
wait_exit
t1=$(date +%s%N)
[ "$(read_notes "$NOTES_FILE")" = "$good" ] || fail "the clean close did not save the 200 notes"
[ "$(stat -c %s "$NOTES_FILE")" = "$bytes" ] || fail "the clean save is $(stat -c %s "$NOTES_FILE") bytes, not $bytes"
echo "clean close with 200 notes ($bytes bytes): $(((t1 - t0) / 1000000)) ms from the close request to the exit"
