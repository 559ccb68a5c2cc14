#!/usr/bin/env bash
# CTest's emulator for the Windows tree: runs a program in the test world that wine-env.sh made.
# The world belongs to the build the program lives in (BUILD/win32/bin/x.exe -> BUILD/wine/env).
set -uo pipefail
exe=${1:?program}
env_file=${KOV_WINE_ENV:-$(cd "$(dirname "$exe")/../.." && pwd)/wine/env}
if [ ! -f "$env_file" ]; then
  echo "wine-run: no test world at $env_file (start it with scripts/wine-env.sh start BUILD)" >&2
  exit 1
fi
# shellcheck disable=SC1090
. "$env_file"
exec wine "$@"
