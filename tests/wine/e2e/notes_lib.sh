# Shared by the notes scripts (sourced after lib.sh): a bar with only the notes tool, the data
# folder, and reading or making notes files with the layout the program writes.
bar_title='KovDOK V6.01'
NOTES_DIR=$WINEPREFIX/drive_c/kovnotes
NOTES_FILE=$NOTES_DIR/KOV_DOK.NOT

peer() { wine "$KOV_BIN/notes_peer.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
answer() { wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"; }
# Gives the keyboard to the window titled $1, for Windows and for X; prints its X id.
focus_window() {
  local id
  id=$(wait_window "$1" 200) || fail "no window '$1'"
  peer activate "$1" >/dev/null || fail "could not activate '$1'"
  xdotool windowfocus --sync "$id"
  echo "$id"
}
note_count() { peer notes | grep -c . || true; }
# Whether N note windows are there, counted anew at each call (the bar makes them after it shows).
notes_back() { [ "$(note_count)" = "$1" ]; }

# Runs "$@" until it succeeds, for up to 20 seconds (or $WAIT_TRIES tenths).
wait_until() {
  local what=$1
  shift
  for _ in $(seq "${WAIT_TRIES:-200}"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "$what"
}

# A settings key with the notes tool only (no clock, memory or preferences tool), the data folder C:\kovnotes\ and any extra values
# given as NAME=VALUE.
seed_bar() {
  reg_delete_key
  local kv
  for kv in 'NumApps=1' 'APP0=ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}-1' 'NotesPath=C:\kovnotes\' \
    'ConfigTool=No' 'ClockTool=No' 'MemoryTool=No' "$@"; do
    wine reg add "$KOV_KEY" /v "${kv%%=*}" /t REG_SZ /d "${kv#*=}" /f >/dev/null 2>&1 || fail "could not seed ${kv%%=*}"
  done
  rm -rf "$NOTES_DIR"
  mkdir -p "$NOTES_DIR"
}

start_bar() {
  kov_start
  wait_window "$bar_title" 200 >/dev/null || fail "the bar did not come up"
}

# Closes the bar through its close, answering the confirmation, and checks the exit code.
close_bar() {
  wine "$KOV_BIN/app_answer.exe" close "$bar_title" </dev/null >/dev/null 2>&1 || fail "the bar is not there to close"
  if [ "${1:-confirm}" = confirm ]; then answer KovDOK Yes; fi
  wait_exit
  [ "$KOV_EXIT" = 1 ] || fail "the program ended with exit code $KOV_EXIT, not 1"
}

# The notes of a notes file, one line each: title|minimized|font face|font height|text (CR LF as \n).
# Reads as the program does: a record cut short ends the list.
read_notes() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
if len(data) < 8: sys.exit(0)
version, count = struct.unpack_from('<ii', data, 0)
at = 8
for _ in range(max(count, 0)):
    if len(data) - at < 80: break
    height = struct.unpack_from('<i', data, at + 16)[0]
    face = data[at + 44:at + 76].split(b'\0')[0].decode('latin-1')
    length = struct.unpack_from('<i', data, at + 76)[0]
    tail = 104 if version >= 2 else 0
    if length < 0 or length > 65000 or len(data) - at - 80 < length + tail: break
    text = data[at + 80:at + 80 + length].split(b'\0')[0].decode('latin-1')
    minimized, title = 0, ''
    if version >= 2:
        minimized = struct.unpack_from('<i', data, at + 80 + length)[0]
        title = data[at + 84 + length:at + 184 + length][:99].split(b'\0')[0].decode('latin-1')
    at += 80 + length + tail
    print('%s|%d|%s|%d|%s' % (title, minimized, face, height, text.replace('\r\n', '\\n')))
PY
}

# Writes a notes file: each argument is title|minimized|left top right bottom|text.
make_notes_file() {
  python3 - "$NOTES_FILE" "$@" <<'PY'
import struct, sys
out = [struct.pack('<ii', 2, len(sys.argv) - 2)]
for note in sys.argv[2:]:
    title, minimized, rect, text = note.split('|', 3)
    text = text.replace('\\n', '\r\n').encode('latin-1')
    font = struct.pack('<5i8B', -16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x22) + b'Arial'.ljust(32, b'\0')
    out.append(struct.pack('<4i', *map(int, rect.split())) + font + struct.pack('<i', len(text)) + text +
               struct.pack('<i', int(minimized)) + title.encode('latin-1')[:99].ljust(100, b'\0'))
open(sys.argv[1], 'wb').write(b''.join(out))
PY
}
