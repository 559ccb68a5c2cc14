# Shared by the end-to-end scripts: the test world, starting and driving the real KovDOK.exe.
# A script is run as `bash script.sh BIN_DIR` by CTest; it sources this file first.
set -euo pipefail
KOV_BIN=$(cd "${1:?bin dir}" && pwd)
KOV_BUILD=$(cd "$KOV_BIN/../.." && pwd)
KOV_SHOTS=$KOV_BUILD/shots
mkdir -p "$KOV_SHOTS"
# shellcheck disable=SC1091
. "$KOV_BUILD/wine/env"
export DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES WINEARCH
KOV_KEY='HKCU\Software\KOV Applications\KovDOK'
KOV_PID=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts KovDOK.exe with the given arguments, in the background.
kov_start() {
  (cd "$KOV_BIN" && exec wine KovDOK.exe "$@" </dev/null >/dev/null 2>&1) &
  KOV_PID=$!
}

# How long a script waits for something that is bound to happen, in seconds: enough for a machine
# whose every core is busy, and only spent when it does not happen.
KOV_WAIT_S=30

# Runs the command until it succeeds, for at most KOV_WAIT_S seconds; fails when it never does.
wait_for() {
  local deadline=$((SECONDS + KOV_WAIT_S))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits until a window with exactly this title is visible; prints its X id.
wait_window() {
  local title=$1 id deadline=$((SECONDS + KOV_WAIT_S))
  while :; do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Waits for KovDOK.exe to end and leaves its exit code in KOV_EXIT. Not for $(...): a subshell
# cannot wait for this shell's child.
wait_exit() {
  KOV_EXIT=0
  wait "$KOV_PID" || KOV_EXIT=$?
  KOV_PID=""
}

# Stops a KovDOK.exe that is still running (clean-up after a failure only: a killed bar can leave
# its global keyboard hook behind in this Wine world, so passing scripts close the bar instead).
kov_kill() {
  if [ -n "$KOV_PID" ]; then
    kill "$KOV_PID" 2>/dev/null || true
    wine taskkill /f /im KovDOK.exe >/dev/null 2>&1 || true
  fi
}
trap kov_kill EXIT

# The Wine world's DPI for the programs started from now on (Wine reads LogPixels when a process
# starts). The first call keeps the value before, and the script's end puts it back, even on failure.
KOV_DESKTOP='HKCU\Control Panel\Desktop'
kov_log_pixels() {
  { wine reg query "$KOV_DESKTOP" /v LogPixels 2>/dev/null || true; } | tr -d '\r' |
    sed -n -E 's/^ +LogPixels +REG_DWORD +//p'
}
kov_put_back_dpi() {
  kov_kill
  if [ -n "$KOV_SAVED_DPI" ]; then
    wine reg add "$KOV_DESKTOP" /v LogPixels /t REG_DWORD /d "$((KOV_SAVED_DPI))" /f </dev/null >/dev/null 2>&1
  else
    wine reg delete "$KOV_DESKTOP" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}
kov_set_dpi() {
  if [ -z "${KOV_SAVED_DPI+set}" ]; then
    KOV_SAVED_DPI=$(kov_log_pixels)
    trap kov_put_back_dpi EXIT
  fi
  wine reg add "$KOV_DESKTOP" /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1 || fail "LogPixels $1 could not be set"
}

# Prints the data of one value of the settings key, or nothing when it is absent.
reg_value() {
  wine reg query "$KOV_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n -E "s/^ +$1 +REG_[A-Z_]+ +//p" | head -n 1
}

reg_delete_key() {
  wine reg delete 'HKCU\Software\KOV Applications' /f >/dev/null 2>&1 || true
}

# A screenshot of the whole display, kept under BUILD/shots/.
shot() {
  import -window root "$KOV_SHOTS/$1.png"
}

# Makes the window titled $1 (X id $2) the active window, for Win32 and for X's keyboard focus.
make_active() {
  local title=$1 xid=$2
  _raised() {
    wine "$KOV_BIN/hotkeys_peer.exe" raise "$title" </dev/null >/dev/null 2>&1 &&
      [[ "$(wine "$KOV_BIN/hotkeys_peer.exe" foreground - </dev/null 2>/dev/null | tr -d '\r')" == "$title" ]]
  }
  wait_for _raised || fail "$title could not be made the active window"
  xdotool windowfocus --sync "$xid"
}

# The command line that kov_record.exe wrote to $1 (a Unix path) once it is there; the file is removed.
recorded_command() {
  wait_for test -f "$1" || return 1
  sed -n 's/^command=//p' "$1" | tr -d '\r'
  rm -f "$1"
}

# A settings key with the RUN tool alone on the bar: no first run, no question at the close.
seed_run_tool_bar() {
  _seed() { wine reg add "$KOV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
  reg_delete_key
  _seed NotesPath 'C:\'
  _seed ConfirmExit No
  _seed NumApps 1
  _seed APP0 'ICON=KOVRUN,,,,0,Run,{=},#0@0| '
}

# Opens the run box of the bar titled $1 (X id $2, its RUN tool the only item), types $3 and presses
# RUN; a screenshot named $4 first when given.
run_in_box() {
  make_active "$1" "$2"
  xdotool key Right Return  # the RUN tool is the only item: the arrow makes it current
  wait_window 'Run Tool' >/dev/null || fail "the RUN tool did not open the run box"
  wine "$KOV_BIN/ui_driver.exe" settext 'Run Tool' 1342 "$3" </dev/null >/dev/null 2>&1 || fail "no command field"
  [ -n "${4:-}" ] && shot "$4"
  wine "$KOV_BIN/app_answer.exe" click 'Run Tool' RUN </dev/null >/dev/null 2>&1 || fail "RUN could not be pressed"
}

# Starts KovDOK.exe on an empty key and answers its first run as a user does: OK to the message, the
# data folder C:\kovdata, No to the import and No to the help. The bar is left running.
kov_first_run() {
  _first_answer() {
    wine "$KOV_BIN/app_answer.exe" click "$@" </dev/null >/dev/null 2>&1 || fail "could not answer '$1' with '$2'"
  }
  _no_question() { ! xdotool search --onlyvisible --name '^KovDOK Setup$' >/dev/null 2>&1; }
  reg_delete_key
  kov_start
  wait_window Warning >/dev/null || fail "no first-run message"
  _first_answer Warning OK
  wait_window 'Data Path' >/dev/null || fail "the data folder was not asked for"
  _first_answer 'Data Path' OK 'C:\kovdata'
  wait_window 'KovDOK Setup' >/dev/null || fail "no import question"
  _first_answer 'KovDOK Setup' No
  _first_answer 'KovDOK Setup' No
  wait_for _no_question || fail "a third question"
}
