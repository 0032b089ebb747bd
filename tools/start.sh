#!/usr/bin/env bash
# Starts the built program under wine (tools/run.sh builds it first), on $DISPLAY or on an
# Xvfb display of its own, and ends with the program's status. While it runs:
#   tools/start.sh [--edition NAME] [FILE] [/p]   starts the edition NAME (ferrow, tavisk,
#                                orlin, zentor or nembra; also --edition=NAME or /edition:NAME),
#                                which overrides the key Edition of the user's Caelix.ini;
#   tools/start.sh [FILE] [/p]   hands the arguments to the running program (its own
#                                single-instance hand-over) and ends at once with status 0;
#   tools/start.sh --stop        asks the program to quit, as its own Quit does; when it asks
#                                whether to save, it is left running for the answer (status 3);
#   tools/start.sh --stop --discard   the same, but a program that does not quit is ended and
#                                its unsaved changes are lost;
#   tools/start.sh --running     ends with status 0 when the program runs, 1 when not.
# Files are passed as Windows paths (winepath -w).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
prefix=$out/win/wineprefix
exe=$out/win/app/Caelix.exe
# The running session: "<pid of its start.sh> <display>".
session=$out/win/run-session
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# With no sound card, wine's sound drivers fill the terminal with ALSA's errors at each
# interface sound: they stay unloaded, and the program has no sound device.
if [ ! -d /dev/snd ] && [ -z "${PULSE_SERVER:-}" ]; then
  WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv="
fi

say() { echo "run: $*"; }

# Prints the display of the running session, or fails when there is none.
running_display() {
  local pid display
  [ -f "$session" ] || return 1
  read -r pid display <"$session" || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  grep -qa "start.sh" "/proc/$pid/cmdline" 2>/dev/null || return 1
  echo "$display"
}

# The program records an unclean end from its start until it quits, and offers to turn OpenGL
# off at its next start. An end forced from here is no crash of the graphics drivers.
record_forced_end() {
  wine reg add 'HKCU\Software\Classes\cxffile1' /v ShutdownProperly /t REG_DWORD /d 1 /f \
    </dev/null >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
}

# Asks the program to quit, as its own Quit does. A program with unsaved changes asks whether
# to save them, and it is left running for the user's answer (status 3), unless --discard
# was given: then it is ended and the changes are lost.
stop_running() {
  local display discard=${1:-}
  if ! display=$(running_display); then
    say "Caelix is not running."
    return 0
  fi
  say "asking Caelix to quit"
  # The frame window's close is the program's own Quit.
  DISPLAY=$display wine taskkill /im Caelix.exe >/dev/null 2>&1 || true
  for _ in $(seq 40); do
    running_display >/dev/null || return 0
    sleep 0.5
  done
  if [ "$discard" != "--discard" ]; then
    say "Caelix has not quit: it waits for an answer in its window (whether to save the changes)." >&2
    say "It keeps running. Answer it there, or end it and lose the changes: bash tools/run.sh --stop --discard" >&2
    return 3
  fi
  say "ending Caelix without saving its changes (--discard)"
  touch "$session.stopped"
  wineserver -k 2>/dev/null || true
  for _ in $(seq 20); do
    running_display >/dev/null || return 0
    sleep 0.5
  done
}

# The program's arguments: "/p" and the edition's switch as they are, every other one a file,
# named as the user typed it (relative to here) and passed as a Windows path.
arguments=()
is_switch() { [[ "$1" =~ ^/[pP]$ || "$1" =~ ^/[eE][dD][iI][tT][iI][oO][nN]: ]]; }
# Wine may start services of the prefix that live on: they get no pipe of ours to hold open.
windows_arguments() {
  local a converted
  arguments=()
  converted=$(mktemp)
  for a in "${unix_arguments[@]}"; do
    if is_switch "$a"; then
      arguments+=("$a")
    else
      winepath -w "$a" </dev/null >"$converted" 2>/dev/null
      arguments+=("$(head -n1 "$converted")")
    fi
  done
  rm -f "$converted"
}
unix_arguments=()
edition=""
given=("$@")
for ((i = 0; i < ${#given[@]}; i++)); do
  a=${given[$i]}
  case "$a" in
    --edition) i=$((i + 1)); edition=${given[$i]:-}; a="/edition:$edition" ;;
    --edition=*) edition=${a#--edition=}; a="/edition:$edition" ;;
    /[eE][dD][iI][tT][iI][oO][nN]:*) edition=${a#*:} ;;
  esac
  if is_switch "$a"; then unix_arguments+=("$a"); else unix_arguments+=("$(realpath -m -- "$a")"); fi
done

# A running program gets the arguments: the program's own second start finds it and hands
# them over, then ends with 0 when the running program took them.
hand_over() {
  local display=$1
  DISPLAY=$display windows_arguments
  say "Caelix runs on display $display: handing it ${arguments[*]:-a new document}"
  local rc=0
  DISPLAY=$display wine "$exe" "${arguments[@]}" </dev/null >/dev/null 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    say "the hand-over failed (wine ended with status $rc)" >&2
    return "$rc"
  fi
  return 0
}

if [ "${1:-}" = "--stop" ]; then
  stop_running "${2:-}"
  exit $?
fi
if [ "${1:-}" = "--running" ]; then
  running_display >/dev/null
  exit $?
fi
if display=$(running_display); then
  # One edition a run: the running program keeps its own.
  [ -z "$edition" ] || say "Caelix already runs: it keeps its edition; --edition $edition takes effect at its next start"
  hand_over "$display"
  exit $?
fi

if [ ! -f "$exe" ]; then
  say "$exe is missing: build it with bash tools/run.sh" >&2
  exit 1
fi

xvfb_pid=""
wine_pid=""
cleanup() {
  if [ -n "$wine_pid" ]; then
    # Ended from here (Ctrl-C) while it runs: its unsaved changes are lost.
    kill "$wine_pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    record_forced_end
  fi
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -f "$session" "$session.stopped"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -n "${DISPLAY:-}" ] && [ -z "${CAELIX_FORCE_XVFB:-}" ]; then
  where="on your display $DISPLAY"
else
  # A display of our own: Xvfb picks a free number and writes it to the descriptor given.
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 +extension GLX -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  number=$(tr -dc '0-9' <"$number_file"); rm -f "$number_file"
  if [ -z "$number" ]; then
    say "Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=:$number
  where="on the virtual display $DISPLAY (Xvfb, with no screen of its own: set DISPLAY to see it)"
fi

if [ ! -f "$prefix/system.reg" ]; then
  say "preparing the wine prefix $prefix (first start only, about 10 s)"
fi
bash "$root/tools/wine-prefix.sh"
windows_arguments

say "starting Caelix.exe under wine $where"
# The program starts from its own folder, where its resource file lies.
cd "$(dirname "$exe")"
rc=0
# Wine says at each look at a volume's label that the root file system's device cannot be
# read; that says nothing of the program, and is left out of what it prints.
wine ./Caelix.exe "${arguments[@]}" </dev/null 2> >(grep -v --line-buffered 'Read access denied for device' >&2) &
wine_pid=$!
# The session counts as running (and a second start hands over) once the program's process is
# there and has had a moment to take its single-instance lock and make its frame window.
for _ in $(seq 120); do
  kill -0 "$wine_pid" 2>/dev/null || break
  # Wine names the process after the program once it has loaded it.
  if head -c 200 "/proc/$wine_pid/cmdline" 2>/dev/null | tr '\0' '\n' | head -n1 | grep -q 'Caelix\.exe$'; then
    sleep 2
    echo "$$ $DISPLAY" >"$session"
    break
  fi
  sleep 0.5
done
if kill -0 "$wine_pid" 2>/dev/null; then
  say "Caelix runs $where."
  say "stop it with: bash tools/run.sh --stop   (or Ctrl-C here, which loses unsaved changes)"
fi
wait "$wine_pid" || rc=$?
wine_pid=""
if [ -f "$session.stopped" ]; then
  # Ended from outside (--stop --discard): not an end of its own, whatever wine reports.
  record_forced_end
  say "Caelix was ended without saving (status $rc)"
  [ "$rc" -ne 0 ] || rc=1
  exit "$rc"
fi
say "Caelix has ended (status $rc)"
exit "$rc"
