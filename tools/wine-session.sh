#!/usr/bin/env bash
# Runs a command inside one Xvfb display with one persistent wineserver and the build's
# own WINEPREFIX (a virtual desktop at 24-bit depth keeps focus and z-order deterministic).
# Usage: tools/wine-session.sh PREFIX_DIR command...
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix CAELIX_WINEPREFIX=$prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
inner() {
  set -euo pipefail
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1 || true
    wineserver -w
  fi
  wineserver -p 60
  rc=0
  "$@" || rc=$?
  wineserver -k 2>/dev/null || true
  return $rc
}
export -f inner
if [ -n "${DISPLAY:-}" ] && [ -z "${CAELIX_FORCE_XVFB:-}" ]; then
  inner "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" bash -c 'inner "$@"' inner "$@"
fi
