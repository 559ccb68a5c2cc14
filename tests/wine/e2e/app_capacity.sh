#!/usr/bin/env bash
# The real KovDOK.exe started on a settings key and a notes file whose values are ten times the
# fields they are read into: it starts, cuts each value to its field, leaves out the item line it
# could not read whole, keeps every other item, note and setting, and a second start and close
# write the same key and the same notes file again.
. "$(dirname "$0")/lib.sh" "$1"
. "$(dirname "$0")/notes_lib.sh"

work=$KOV_SHOTS/app_capacity
rm -rf "$work"
mkdir -p "$work"
reg_delete_key
rm -rf "$NOTES_DIR"
mkdir -p "$NOTES_DIR"

# The key, as one file for regedit: every text value at ten times its field.
python3 - "$work/seed.reg" <<'PY'
import sys
v = {
    'NumApps': '4',
    'APP0': 'ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}-1',
    'APP1': 'ICON=C:\\TOOLS\\EDIT.EXE,,,C:\\TOOLS\\EDIT.EXE,0,Edit,{=},#0@0| {ICF}-1',
    'APP2': 'ICON=KOVGROUP,,,KOVGROUP,0,' + 'g' * 990 + ',{=},#2@0| {ICF}-1',
    'APP3': 'ICON=' + 'x' * 12400 + ',,,,0,Long,{=},#0@0| ',
    'NotesPath': 'C:\\kovnotes\\',
    'ConfigTool': 'No', 'ClockTool': 'No', 'MemoryTool': 'No', 'ConfirmExit': 'No',
    'HotText': 'h' * 310,
    'MainGroupName': ' ' + 'm' * 4999,
    'MemWarning': '0' * 38 + '42',
}
for prefix in ('Large', 'Small', 'Title', 'Notes', 'Tab'):
    v[prefix + 'FontName'] = prefix[0] * 310
for name in ('RunSound', 'ChimeSound', 'WarningSound'):
    v[name] = 'C:\\' + name[0].lower() * 2497
for n in range(100):
    v['RUN%d' % n] = str(n) + chr(ord('A') + n % 26) * 1988
with open(sys.argv[1], 'w', newline='\r\n') as f:
    f.write('REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\KOV Applications\\KovDOK]\n')
    for name, data in v.items():
        f.write('"%s"="%s"\n' % (name, data.replace('\\', '\\\\')))
PY
wine regedit /s "$(winepath -w "$work/seed.reg")" </dev/null >/dev/null 2>&1 || fail "regedit did not take the seed"
[ "$(reg_value NumApps)" = 4 ] || fail "the seed is not in the key"

# Three notes, the middle one with ten times the 65,000 bytes a note takes.
python3 - "$NOTES_FILE" <<'PY'
import struct, sys
def record(title, text, left):
    text = text.encode('latin-1')
    font = struct.pack('<5i8B', -16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x22) + b'Arial'.ljust(32, b'\0')
    return (struct.pack('<4i', left, 100, left + 200, 300) + font + struct.pack('<i', len(text)) + text +
            struct.pack('<i', 0) + title.encode('latin-1').ljust(100, b'\0'))
huge = ''
while len(huge) < 650000:
    huge += 'a line of a note made elsewhere\r\n'
open(sys.argv[1], 'wb').write(struct.pack('<ii', 2, 3) + record('Before', 'before', 10) +
                              record('Huge', huge, 250) + record('After', 'after', 500))
PY

titles() { peer notes | cut -d'|' -f1 | sort | tr '\n' ' '; }
run_once() {
  kov_start
  if [ "${1:-}" = long-item ]; then
    # The item line too long to read is named, once, before the bar comes up.
    wait_window 'KovDOK Warning' >/dev/null || fail "the item too long to read was not named"
    wine "$KOV_BIN/app_answer.exe" click 'KovDOK Warning' OK </dev/null >/dev/null 2>&1 || fail "could not answer the warning"
  fi
  wait_window "$bar_title" 200 >/dev/null || fail "the bar did not come up"
  wait_until "the three notes did not come back" notes_back 3
  [ "$(titles)" = 'After Before Huge ' ] || fail "the notes shown are '$(titles)'"
  close_bar none
}

run_once long-item
length() { reg_value "$1" | tr -d '\n' | wc -c; }
[ "$(reg_value HotText)" = "$(printf 'h%.0s' $(seq 31))" ] || fail "HotText stored as '$(reg_value HotText)'"
[ "$(reg_value TabFontName)" = "$(printf 'T%.0s' $(seq 31))" ] || fail "TabFontName stored as '$(reg_value TabFontName)'"
[ "$(length MainGroupName)" = 499 ] || fail "MainGroupName stored with $(length MainGroupName) characters"
[ "$(length RunSound)" = 250 ] || fail "RunSound stored with $(length RunSound) characters"
[ "$(length RUN99)" = 500 ] || fail "RUN99 stored with $(length RUN99) characters"
[ "$(reg_value MemWarning)" = 42 ] || fail "MemWarning stored as '$(reg_value MemWarning)'"
[ "$(reg_value NumApps)" = 3 ] || fail "NumApps is '$(reg_value NumApps)', not the three lines that could be read"
reg_value APP1 | grep -q '^ICON=C:\\TOOLS\\EDIT.EXE,,,C:\\TOOLS\\EDIT.EXE,0,Edit,{=},#0@0|' || fail "APP1 is '$(reg_value APP1)'"
reg_value APP2 | grep -q "^ICON=KOVGROUP,,,KOVGROUP,0,$(printf 'g%.0s' $(seq 990)),{=},#2@0|" ||
  fail "the group's 990-character name did not come back whole"
read_notes "$NOTES_FILE" | cut -d'|' -f1 | tr '\n' ' ' | grep -qx 'Before Huge After ' ||
  fail "the notes file holds '$(read_notes "$NOTES_FILE" | cut -d'|' -f1 | tr '\n' ' ')'"
huge_length=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(); print(struct.unpack_from("<i", d, 8+184+6+76)[0])' "$NOTES_FILE")
[ "$huge_length" = 64999 ] || fail "the long note was saved with $huge_length bytes"
wine reg export "$KOV_KEY" "$(winepath -w "$work/first.reg")" /y </dev/null >/dev/null 2>&1 || fail "could not export the key"
cp "$NOTES_FILE" "$work/first.not"

# What was cut reads back as it is: the second start and close write the same bytes.
run_once
wine reg export "$KOV_KEY" "$(winepath -w "$work/second.reg")" /y </dev/null >/dev/null 2>&1 || fail "could not export the key"
cmp -s "$work/first.reg" "$work/second.reg" || fail "the second save changed the key: $(diff "$work/first.reg" "$work/second.reg" | head -c 400)"
cmp -s "$work/first.not" "$NOTES_FILE" || fail "the second save changed the notes file"
echo "values ten times their fields were cut to them; every other item, note and setting came back twice"
