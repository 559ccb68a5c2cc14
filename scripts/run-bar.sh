#!/usr/bin/env bash
# Starts the bar under Wine on the current display, in a 32-bit prefix of its own.
set -euo pipefail
bin=$(cd "${1:?bin dir}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  echo "make run needs an X display: set DISPLAY (for example start 'Xvfb :1 &' and use DISPLAY=:1)." >&2
  exit 1
fi
export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$HOME/.kovdok-wine}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX (once)..."
  wineboot -i >/dev/null 2>&1
  wineserver -w
  cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi
cd "$bin"
exec wine KovDOK.exe "$@"
