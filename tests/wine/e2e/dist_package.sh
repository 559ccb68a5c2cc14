#!/usr/bin/env bash
# The release zip: made from the built programs, unpacked into a folder of its own on the Wine
# drive, and the bar started from there (its help and icon library beside it).
. "$(dirname "$0")/lib.sh" "$1"

out=$KOV_BUILD/dist-e2e
bash "$(dirname "$0")/../../../scripts/make-dist.sh" "$KOV_BIN" "$out" >/dev/null || fail "the zip was not made"
listing=$(python3 -m zipfile -l "$out/KovDOK.zip")
for f in KovDOK.exe KOVKH32.DLL KOVDOK16.EXE KOV_DOK.HTM README.TXT; do
  grep -q "KovDOK/$f " <<<"$listing" || fail "$f is not in the zip"
done
place=$WINEPREFIX/drive_c/kovdist
rm -rf "$place"
mkdir -p "$place"
python3 -m zipfile -e "$out/KovDOK.zip" "$place"

reg_delete_key
wine reg add "$KOV_KEY" /v NotesPath /t REG_SZ /d 'C:\' /f >/dev/null 2>&1
wine reg add "$KOV_KEY" /v ConfirmExit /t REG_SZ /d No /f >/dev/null 2>&1
(cd "$place/KovDOK" && exec wine KovDOK.exe </dev/null >/dev/null 2>&1) &
KOV_PID=$!
wait_window 'KovDOK V6.01' >/dev/null || fail "the bar from the zip did not appear"
shot dist-bar
wine "$KOV_BIN/hotkeys_peer.exe" close 'KovDOK V6.01' </dev/null >/dev/null 2>&1
wait_exit
[ "$KOV_EXIT" = 1 ] || fail "the bar from the zip did not close as it should (exit code $KOV_EXIT)"
rm -rf "$place" "$out"
reg_delete_key
echo "the zip's bar started from C:\\kovdist\\KovDOK and closed"
