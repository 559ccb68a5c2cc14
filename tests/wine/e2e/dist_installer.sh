#!/usr/bin/env bash
# The setup program that `make dist` makes, run as a script would run it:
# - silent install with start at log-on: the program files in %LOCALAPPDATA%\Programs\KovDOK, the
#   Start-menu shortcut, the installed-programs entry with the version and the uninstaller, the Run value;
# - the bar starts from the shortcut's target; a setup run while it runs changes nothing and says so
#   by its exit code;
# - silent uninstall: no program file, shortcut, entry or Run value is left, and the settings key and
#   the data folder (notes, icon cache) are as they were;
# - into a folder of the user's choice, without start at log-on: another copy's Run value stays, and a
#   file of the user's in the program's folder keeps that file and the folder.
. "$(dirname "$0")/lib.sh" "$1"

BAR='KovDOK V6.01'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KovDOK'
out=$KOV_BUILD/dist-setup-e2e
data=$WINEPREFIX/drive_c/kovsetupdata
custom_win='C:\Kov Setup Test'
custom=$WINEPREFIX/drive_c/Kov\ Setup\ Test
cleanup() {
  kov_kill
  wine reg delete "$RUN_KEY" /v KovDOK /f >/dev/null 2>&1 || true
  wine reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1 || true
  rm -rf "$out" "$data" "$custom" "${place:-/nonexistent}"
  rm -f "${link:-/nonexistent}"
}
trap cleanup EXIT

made=$(bash "$(dirname "$0")/../../../scripts/make-dist.sh" "$KOV_BIN" "$out") || fail "make-dist did not make the setup"
setup=$out/KovDOK-setup.exe
[ -f "$setup" ] || fail "no $setup"
version=$(sed -n -E 's/^.*KovDOK-setup\.exe: version ([^,]+),.*$/\1/p' <<<"$made")
[ -n "$version" ] || fail "make-dist did not say the version: $made"

# One value of a key, or nothing when it is absent.
value_of() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n -E "s/^ +$2 +REG_[A-Z_]+ +//p" | head -n 1
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
run_setup() {
  local code=0
  (cd "$out" && exec timeout 120 wine "$setup" "$@" </dev/null >/dev/null 2>&1) || code=$?
  echo "$code"
}
# What a shortcut starts: "target|working folder|arguments", from the file itself.
shortcut() {
  python3 - "$1" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", d, 0x14)[0]
at = 0x4C
if flags & 0x01:  # an item id list
    at += 2 + struct.unpack_from("<H", d, at)[0]
target = ""
if flags & 0x02:  # link info: the local base path
    size, header, info_flags, _, base = struct.unpack_from("<IIIII", d, at)
    if info_flags & 1:
        end = d.index(b"\0", at + base)
        target = d[at + base:end].decode("latin-1")
    at += size
strings = []
for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, relative path, working folder, arguments, icon
    if flags & bit:
        count = struct.unpack_from("<H", d, at)[0]
        at += 2
        width = 2 if flags & 0x80 else 1
        raw = d[at:at + count * width]
        strings.append(raw.decode("utf-16-le" if width == 2 else "latin-1"))
        at += count * width
    else:
        strings.append("")
print(f"{target}|{strings[2]}|{strings[3]}")
PY
}
tree_sum() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha1sum); }
settings_dump() { wine reg query "HKCU\\Software\\KOV Applications" /s 2>/dev/null | tr -d '\r'; }

reg_delete_key
wine reg delete "$RUN_KEY" /v KovDOK /f >/dev/null 2>&1 || true
wine reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1 || true
rm -rf "$data" "$custom"
mkdir -p "$data"
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\kovsetupdata\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1

# ---- silent install, start at log-on ----
code=$(run_setup /S /LOGON)
[ "$code" = 0 ] || fail "the silent install ended with $code"
local_app=$(wine cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')
dir_win="$local_app\\Programs\\KovDOK"
place=$(winepath -u "$dir_win" 2>/dev/null)
for f in KovDOK.exe KOVKH32.DLL KOVDOK16.EXE KOV_DOK.HTM README.TXT Uninstall.exe; do
  [ -f "$place/$f" ] || fail "$f was not installed in $dir_win"
done
cmp -s "$place/KovDOK.exe" "$KOV_BIN/KovDOK.exe" || fail "the installed KovDOK.exe is not the built one"
[ "$(value_of "$UNINSTALL_KEY" DisplayName)" = KovDOK ] || fail "no installed-programs entry"
[ "$(value_of "$UNINSTALL_KEY" DisplayVersion)" = "$version" ] ||
  fail "the entry's version is '$(value_of "$UNINSTALL_KEY" DisplayVersion)', not $version"
[ "$(value_of "$UNINSTALL_KEY" InstallLocation)" = "$dir_win" ] || fail "the entry's folder is '$(value_of "$UNINSTALL_KEY" InstallLocation)'"
[ "$(value_of "$UNINSTALL_KEY" UninstallString)" = "\"$dir_win\\Uninstall.exe\"" ] ||
  fail "the entry's uninstaller is '$(value_of "$UNINSTALL_KEY" UninstallString)'"
[ "$(value_of "$UNINSTALL_KEY" QuietUninstallString)" = "\"$dir_win\\Uninstall.exe\" /S" ] ||
  fail "the entry's silent uninstaller is '$(value_of "$UNINSTALL_KEY" QuietUninstallString)'"
[ "$(value_of "$RUN_KEY" KovDOK)" = "\"$dir_win\\KovDOK.exe\"" ] || fail "the Run value is '$(value_of "$RUN_KEY" KovDOK)'"
programs=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' </dev/null 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
link=$programs/KovDOK.lnk
[ -f "$link" ] || fail "no Start-menu shortcut in $programs"
IFS='|' read -r target workdir args <<<"$(shortcut "$link")"
[ "$target" = "$dir_win\\KovDOK.exe" ] || fail "the shortcut starts '$target'"
[ "$workdir" = "$dir_win" ] || fail "the shortcut starts in '$workdir'"
[ -z "$args" ] || fail "the shortcut passes '$args'"

# ---- the bar from the shortcut's target ----
(cd "$(winepath -u "$workdir")" && exec wine "$target" </dev/null >/dev/null 2>&1) &
KOV_PID=$!
wait_window "$BAR" >/dev/null || fail "the bar did not start from the shortcut's target"
shot dist_installer_bar
before=$(stat -c %Y "$place/KovDOK.exe")
code=$(run_setup /S)
[ "$code" = 3 ] || fail "a silent install over the running bar ended with $code, not 3"
[ "$(stat -c %Y "$place/KovDOK.exe")" = "$before" ] || fail "a setup over the running bar replaced its files"
wine "$KOV_BIN/hotkeys_peer.exe" close "$BAR" </dev/null >/dev/null 2>&1
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the installed bar did not close as it should (exit code $KOV_EXIT)"
[ -f "$data/KOV_DOK.NOT" ] && [ -f "$data/KOV_DOK.BCF" ] || fail "the bar left no notes or icon cache in its data folder"

# ---- silent uninstall ----
data_before=$(tree_sum "$data")
settings_before=$(settings_dump)
[ -n "$settings_before" ] || fail "no settings to keep"
code=0
(exec timeout 120 wine "$dir_win\\Uninstall.exe" /S </dev/null >/dev/null 2>&1) || code=$?
[ "$code" = 0 ] || fail "the silent uninstall ended with $code"
# The uninstaller works from a copy of itself, so it may finish after its first process has ended.
uninstalled() { [ ! -e "$place" ] && [ ! -e "$link" ] && ! key_exists "$UNINSTALL_KEY"; }
wait_for uninstalled || fail "left behind: $(ls -A "$place" 2>/dev/null | tr '\n' ' ') $([ -e "$link" ] && echo shortcut) $(key_exists "$UNINSTALL_KEY" && echo entry)"
[ -z "$(value_of "$RUN_KEY" KovDOK)" ] || fail "the Run value stayed: $(value_of "$RUN_KEY" KovDOK)"
[ "$(tree_sum "$data")" = "$data_before" ] || fail "the uninstall changed the data folder"
[ "$(settings_dump)" = "$settings_before" ] || fail "the uninstall changed the settings key"

# ---- a folder of the user's choice; another copy starts at log-on ----
wine reg add "$RUN_KEY" /v KovDOK /t REG_SZ /d '"C:\Other\KovDOK.exe"' /f >/dev/null 2>&1
# /D= takes the rest of the command line, spaces and all, unquoted: as a batch file passes it.
printf '"%s" /S /D=%s\r\nexit /b %%errorlevel%%\r\n' "$(winepath -w "$setup")" "$custom_win" >"$out/custom.bat"
code=0
(cd "$out" && exec timeout 120 wine cmd /c custom.bat </dev/null >/dev/null 2>&1) || code=$?
[ "$code" = 0 ] || fail "the install into '$custom_win' ended with $code"
[ -f "$custom/KovDOK.exe" ] || fail "nothing was installed in '$custom_win'"
[ "$(value_of "$UNINSTALL_KEY" InstallLocation)" = "$custom_win" ] || fail "the entry names '$(value_of "$UNINSTALL_KEY" InstallLocation)'"
[ "$(value_of "$RUN_KEY" KovDOK)" = '"C:\Other\KovDOK.exe"' ] || fail "an install without /LOGON changed the Run value"
echo 'a note kept beside the program' >"$custom/KOV_DOK.NOT"
(exec timeout 120 wine "$custom_win\\Uninstall.exe" /S </dev/null >/dev/null 2>&1) || fail "the second uninstall failed"
uninstalled_custom() { [ ! -e "$custom/KovDOK.exe" ] && [ ! -e "$custom/Uninstall.exe" ] && ! key_exists "$UNINSTALL_KEY"; }
wait_for uninstalled_custom || fail "the second uninstall left: $(ls -A "$custom" | tr '\n' ' ')"
[ "$(ls -A "$custom")" = KOV_DOK.NOT ] || fail "the second uninstall left: $(ls -A "$custom" | tr '\n' ' ')"
[ "$(value_of "$RUN_KEY" KovDOK)" = '"C:\Other\KovDOK.exe"' ] || fail "the uninstall removed another copy's Run value"

reg_delete_key
echo "setup $version: silent install with log-on start, the bar from its shortcut, silent uninstall keeping the data; a chosen folder and another copy's log-on kept"
