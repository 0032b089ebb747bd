#!/usr/bin/env bash
# Runs a command inside one Xvfb display with one persistent wineserver and the build's
# own WINEPREFIX (a virtual desktop at 24-bit depth keeps focus and z-order deterministic).
# Usage: tools/wine-session.sh PREFIX_DIR command...
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix CAELIX_WINEPREFIX=$prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${CAELIX_IN_XVFB:-}" ] && { [ -z "${DISPLAY:-}" ] || [ -n "${CAELIX_FORCE_XVFB:-}" ]; }; then
  export CAELIX_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" bash "$0" "$prefix" "$@"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1 || true
  wineserver -w
fi
wineserver -p 60
# Start wine's background services now, detached from our output: a service that inherits
# ctest's pipe would keep ctest waiting after the last test ends.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
rc=0
"$@" || rc=$?
wineserver -k 2>/dev/null || true
exit $rc
