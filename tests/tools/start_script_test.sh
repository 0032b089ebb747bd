#!/usr/bin/env bash
# The start script's session, with a copy of the program in a prefix of its own: a second
# start hands over and ends with 0, a file reaches the program as a Windows path (and the
# edition's switch as it is), and the
# stop command makes the first start end with 0; with a change not saved, the stop leaves the
# program running for its save question (status 3), and only --discard ends it, after which the
# first start ends with a status other than 0 and the next start sees no crash.
# Usage: start_script_test.sh <folder of Caelix.exe and Win32Data.qtr>
set -u
app=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
start=$root/tools/start.sh
work=$(mktemp -d)
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export CAELIX_BUILD_DIR=$work CAELIX_FORCE_XVFB=1 CAELIX_QUIET_START=1
mkdir -p "$work/win/app"
cp -r "$app/." "$work/win/app/"
rm -rf "$work/win/app/wineprefix"

fail() {
  echo "FAILED: $*"
  echo "-- first start:"; cat "$work/first.log"
  exit 1
}

start_first() {
  bash "$start" >"$work/first.log" 2>&1 &
  first=$!
  for _ in $(seq 240); do
    bash "$start" --running && break
    kill -0 "$first" 2>/dev/null || fail "the first start ended before the program ran"
    sleep 0.5
  done
  bash "$start" --running || fail "no running session after 120 s"
}
start_first
grep -q "virtual display :" "$work/first.log" || fail "the first start does not say where the program runs"

second=$(timeout 60 bash "$start" 2>&1) || fail "a second start without arguments: $second"
# A relative name with a blank, from another folder: the program gets the whole Windows path.
mkdir "$work/docs" && touch "$work/docs/my sky.dat"
second=$(cd "$work/docs" && timeout 60 bash "$start" "my sky.dat" 2>&1) || fail "a second start with a file: $second"
case "$second" in
  *'Z:'*'\docs\my sky.dat'*) ;;
  *) fail "the file was not passed as a Windows path: $second" ;;
esac
# The edition's switch goes on as it is; the running program keeps its edition.
second=$(cd "$work/docs" && timeout 60 bash "$start" --edition zentor "my sky.dat" 2>&1) ||
  fail "a second start with an edition: $second"
case "$second" in
  *'/edition:zentor Z:'*'\docs\my sky.dat'*) ;;
  *) fail "the edition's switch was not passed on as it is: $second" ;;
esac
case "$second" in *"keeps its edition"*) ;; *) fail "a second start with an edition does not say it is kept: $second" ;; esac
kill -0 "$first" 2>/dev/null || fail "the first start ended on a hand-over"

stopped=$(timeout 60 bash "$start" --stop 2>&1) || fail "the stop command: $stopped"
rc=0
for _ in $(seq 60); do kill -0 "$first" 2>/dev/null || break; sleep 0.5; done
kill -0 "$first" 2>/dev/null && fail "the first start still runs 30 s after the stop command"
wait "$first" || rc=$?
first=""
[ "$rc" -eq 0 ] || fail "the first start ended with status $rc after the stop command"
bash "$start" --running && fail "a session is still recorded after the stop"
grep -q "shows no window" "$work/first.log" && fail "the first start says the program shows no window"

# A change not saved: the stop leaves the program with its save question.
start_first
read -r _ display <"$work/win/run-session"
window=""
for _ in $(seq 60); do
  window=$(DISPLAY=$display xdotool search --name '^Caelix - ' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no sky window \"Caelix - ...\" on the display"
# Shift and the wheel over the sky step the document's time: a change to save. The sky takes
# input once its first frames are drawn.
sleep 5
DISPLAY=$display xdotool mousemove --window "$window" 600 500 sleep 0.5 keydown shift click 4 keyup shift
sleep 2
rc=0
stopped=$(timeout 60 bash "$start" --stop 2>&1) || rc=$?
[ "$rc" -eq 3 ] || fail "the stop with unsaved changes ended with status $rc: $stopped"
case "$stopped" in *"waits for an answer"*) ;; *) fail "the stop does not say the program waits: $stopped" ;; esac
kill -0 "$first" 2>/dev/null || fail "the program was ended while it asked whether to save"
bash "$start" --running || fail "the session ended while the program asked whether to save"

rc=0
stopped=$(timeout 60 bash "$start" --stop --discard 2>&1) || rc=$?
[ "$rc" -eq 0 ] || fail "the stop with --discard ended with status $rc: $stopped"
for _ in $(seq 60); do kill -0 "$first" 2>/dev/null || break; sleep 0.5; done
kill -0 "$first" 2>/dev/null && fail "the first start still runs 30 s after the stop with --discard"
rc=0
wait "$first" || rc=$?
first=""
[ "$rc" -ne 0 ] || fail "the first start ended with 0 though the program was ended from outside"
# The end was ours, not a crash: the next start does not blame the graphics drivers.
record=$(WINEPREFIX=$work/win/wineprefix WINEDEBUG=-all wine reg query 'HKCU\Software\Classes\cxffile1' /v ShutdownProperly 2>/dev/null)
WINEPREFIX=$work/win/wineprefix wineserver -k 2>/dev/null
case "$record" in *0x1*) ;; *) fail "the run record says the forced end was a crash: $record" ;; esac
echo "start script: hand-over, Windows paths, stop and the save question hold"
