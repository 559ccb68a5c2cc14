#!/usr/bin/env bash
# Packs the release: the two programs, the icon library, the help and a read-me in one zip.
#   make-dist.sh BIN_DIR OUT_DIR     (writes OUT_DIR/KovDOK.zip)
set -euo pipefail
bin=$(cd "${1:?bin dir}" && pwd)
out=${2:?out dir}
here=$(cd "$(dirname "$0")/.." && pwd)
stage=$out/KovDOK
rm -rf "$stage" "$out/KovDOK.zip"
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
