#!/usr/bin/env bash
# Packs the release: the two programs, the icon library, the help and a read-me in one zip, and the
# same files in a per-user setup program made with NSIS (resources/dist/KovDOK.nsi).
#   make-dist.sh BIN_DIR OUT_DIR     (writes OUT_DIR/KovDOK.zip and OUT_DIR/KovDOK-setup.exe)
set -euo pipefail
bin=$(cd "${1:?bin dir}" && pwd)
out=${2:?out dir}
mkdir -p "$out"
out=$(cd "$out" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
stage=$out/KovDOK
rm -rf "$stage" "$out/KovDOK.zip" "$out/KovDOK-setup.exe"
mkdir -p "$stage"
for f in KovDOK.exe KOVKH32.DLL KOVDOK16.EXE KOV_DOK.HTM; do
  [ -f "$bin/$f" ] || { echo "make-dist: $bin/$f is missing" >&2; exit 1; }
  cp "$bin/$f" "$stage/"
done
# The read-me with Windows line ends, as Notepad shows it.
sed 's/$/\r/' "$here/resources/dist/README.TXT" >"$stage/README.TXT"
(cd "$out" && python3 - <<'PY'
import os, zipfile
with zipfile.ZipFile("KovDOK.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for name in sorted(os.listdir("KovDOK")):
        z.write(os.path.join("KovDOK", name))
PY
)
echo "$out/KovDOK.zip:"
python3 -m zipfile -l "$out/KovDOK.zip"

# The version has one home, the version resource every program file carries.
version_rc=$here/resources/version.rc
version=$(sed -n -E 's/^#define KOV_VERSION_TEXT "([^"]+)".*/\1/p' "$version_rc" 2>/dev/null | head -n 1)
number=$(sed -n -E 's/^#define KOV_VERSION_NUMBER ([0-9]+),([0-9]+),([0-9]+),([0-9]+).*/\1.\2.\3.\4/p' "$version_rc" 2>/dev/null |
  head -n 1)
[ -n "$version" ] && [ -n "$number" ] || { echo "make-dist: no version in $version_rc" >&2; exit 1; }
command -v makensis >/dev/null || { echo "make-dist: makensis is missing (Debian package nsis)" >&2; exit 1; }
setup=$out/KovDOK-setup.exe
(cd "$here/resources/dist" && makensis -V2 -WX -DVERSION="$version" -DVERSION_NUMBER="$number" -DSTAGE="$stage" \
  -DICON="$here/resources/icons/program.ico" -DOUTFILE="$setup" KovDOK.nsi) ||
  { echo "make-dist: the setup program was not made" >&2; exit 1; }
echo "$setup: version $version, $(stat -c %s "$setup") bytes"
