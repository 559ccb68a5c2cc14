#!/usr/bin/env bash
# The Wine tests' private world: an Xvfb display, a fresh 32-bit prefix and a persistent wineserver
# with Wine's helper processes already running (so none of them inherits a test's output pipes).
#   wine-env.sh start BUILD_DIR     wine-env.sh stop BUILD_DIR
set -euo pipefail
action=${1:?start or stop}
build=$(cd "${2:?build dir}" && pwd)
state=$build/wine
mkdir -p "$state"

export WINEARCH=win32 WINEDEBUG=-all WINEPREFIX=$state/prefix
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

stop() {
  if [ -f "$state/env" ]; then
    # shellcheck disable=SC1091
    . "$state/env"
    [ -n "${KOV_IDLE_PID:-}" ] && kill "$KOV_IDLE_PID" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ -n "${KOV_XVFB_PID:-}" ] && kill "$KOV_XVFB_PID" 2>/dev/null || true
    rm -f "$state/env"
  fi
}

start() {
  stop
  # Xvfb picks a free display itself and writes its number back, so two runs at once never race.
  local n="" numfile=$state/display
  rm -f "$numfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" </dev/null >"$state/xvfb.log" 2>&1 &
  local xvfb=$!
  for _ in $(seq 300); do
    n=$(tr -dc '0-9' <"$numfile" 2>/dev/null || true)
    [ -n "$n" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    echo "Xvfb did not start: $(cat "$state/xvfb.log")" >&2
    exit 1
  fi
  export DISPLAY=":$n"

  rm -rf "$WINEPREFIX"
  wineboot -i </dev/null >"$state/wineboot.log" 2>&1
  wineserver -w
  # Caption buttons draw as letters unless Wine's fonts are in the prefix itself.
  if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  fi
  # No window manager here: let Wine draw the frames.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  # ... and not wait for one: a managed window's close waits up to 2 s for a window manager.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  wineserver -w

  wineserver -p </dev/null >/dev/null 2>&1
  local idle=$build/win32/bin/kov_idle.exe
  wine "$idle" </dev/null >/dev/null 2>&1 &
  local idlepid=$!
  sleep 1
  cat >"$state/env" <<ENV
export DISPLAY=:$n
export WINEARCH=win32
export WINEPREFIX=$WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
KOV_XVFB_PID=$xvfb
KOV_IDLE_PID=$idlepid
ENV
  echo "Wine test display :$n, prefix $WINEPREFIX"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: wine-env.sh start|stop BUILD_DIR" >&2; exit 2 ;;
esac
