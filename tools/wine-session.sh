#!/usr/bin/env bash
# Runs a command inside one Xvfb display with one persistent wineserver and the build's
# own WINEPREFIX (a virtual desktop at 24-bit depth keeps focus and z-order deterministic).
# Usage: tools/wine-session.sh PREFIX_DIR command...
# With CAELIX_OWN_DISPLAY=1 it starts a display of its own even inside another session, so
# that desktop tests can run beside each other (Xvfb picks a free display number itself);
# CAELIX_SCREEN_DEPTH sets that display's depth (24 unless told, 8 for the palette's tests).
set -euo pipefail
prefix=$(realpath -m -- "$1"); shift   # wine takes only an absolute prefix
export WINEPREFIX=$prefix CAELIX_WINEPREFIX=$prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One locale for every run: month and weekday names come from the system (English here).
export LC_ALL=C.UTF-8
if [ -n "${CAELIX_OWN_DISPLAY:-}" ]; then
  unset CAELIX_OWN_DISPLAY
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "1280x1024x${CAELIX_SCREEN_DEPTH:-24}" +extension GLX 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  number=; read -r number <"$fifo" || true; rm -f "$fifo"
  [ -n "$number" ] || { echo "wine-session: Xvfb did not start" >&2; exit 1; }
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=:$number CAELIX_IN_XVFB=1
elif [ -z "${CAELIX_IN_XVFB:-}" ] && { [ -z "${DISPLAY:-}" ] || [ -n "${CAELIX_FORCE_XVFB:-}" ]; }; then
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
