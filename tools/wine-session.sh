#!/usr/bin/env bash
# Runs a command inside one Xvfb display with one persistent wineserver and the build's
# own WINEPREFIX (a virtual desktop at 24-bit depth keeps focus and z-order deterministic).
# Usage: tools/wine-session.sh PREFIX_DIR command...
set -euo pipefail
prefix=$(realpath -m -- "$1"); shift   # wine takes only an absolute prefix
export WINEPREFIX=$prefix CAELIX_WINEPREFIX=$prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One locale for every run: month and weekday names come from the system (English here).
export LC_ALL=C.UTF-8
if [ -z "${CAELIX_IN_XVFB:-}" ] && { [ -z "${DISPLAY:-}" ] || [ -n "${CAELIX_FORCE_XVFB:-}" ]; }; then
  export CAELIX_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" bash "$0" "$prefix" "$@"
fi
bash "$(dirname "$0")/wine-prefix.sh"
wineserver -p 60
# Start wine's background services now, detached from our output: a service that inherits
# ctest's pipe would keep ctest waiting after the last test ends.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
rc=0
"$@" || rc=$?
wineserver -k 2>/dev/null || true
exit $rc
