#!/usr/bin/env bash
# Runs a command inside one Xvfb display with one persistent wineserver and the build's
# own WINEPREFIX (a virtual desktop at 24-bit depth keeps focus and z-order deterministic).
# Usage: tools/wine-session.sh PREFIX_DIR command...
# With CAELIX_OWN_DISPLAY=1 it starts a display of its own even inside another session, so
# that desktop tests can run beside each other (Xvfb picks a free display number itself);
# CAELIX_SCREEN_DEPTH sets that display's depth (24 unless told, 8 for the palette's tests),
# CAELIX_SCREEN_SIZE its size (1280x1024 unless told, 800x600 for the small screen's tour).
set -euo pipefail
prefix=$(realpath -m -- "$1"); shift   # wine takes only an absolute prefix
export WINEPREFIX=$prefix CAELIX_WINEPREFIX=$prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One locale for every run: month and weekday names come from the system (English here).
export LC_ALL=C.UTF-8
if [ -n "${CAELIX_OWN_DISPLAY:-}" ]; then
  unset CAELIX_OWN_DISPLAY
  fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${CAELIX_SCREEN_SIZE:-1280x1024}x${CAELIX_SCREEN_DEPTH:-24}" +extension GLX 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  number=; read -r number <"$fifo" || true; rm -f "$fifo"
  [ -n "$number" ] || { echo "wine-session: Xvfb did not start" >&2; exit 1; }
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=:$number CAELIX_IN_XVFB=1
elif [ -z "${CAELIX_IN_XVFB:-}" ] && { [ -z "${DISPLAY:-}" ] || [ -n "${CAELIX_FORCE_XVFB:-}" ]; }; then
  export CAELIX_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" bash "$0" "$prefix" "$@"
fi
# The wine processes outlive the command (the server stays 60 s, services detach), and a run
# that ctest kills at its timeout cannot end them itself: a watcher outside the killed process
# tree (its own session) ends the prefix's server once this script is gone.
session=$$
watcher=$(setsid bash -c 'while kill -0 '"$session"' 2>/dev/null; do sleep 1; done
                          wineserver -k 2>/dev/null' </dev/null >/dev/null 2>&1 & echo $!)
stop_watcher() { kill -- "-$watcher" 2>/dev/null || true; }
bash "$(dirname "$0")/wine-prefix.sh"
# The prefix's virtual desktop takes the display's size when one is asked for.
if [ -n "${CAELIX_SCREEN_SIZE:-}" ]; then
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$CAELIX_SCREEN_SIZE" /f >/dev/null 2>&1 || true
  wineserver -w
fi
if ! wineserver -p 60; then
  stop_watcher   # the server is someone else's
  echo "wine-session: a wine server already runs in $prefix (the program, or another session);" \
       "end it first with: WINEPREFIX=$prefix wineserver -k" >&2
  exit 1
fi
# Start wine's background services now, detached from our output: a service that inherits
# ctest's pipe would keep ctest waiting after the last test ends.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
rc=0
"$@" || rc=$?
stop_watcher   # a rerun that starts at once keeps its own server
wineserver -k 2>/dev/null || true
exit $rc
