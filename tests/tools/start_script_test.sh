#!/usr/bin/env bash
# The start script's session, with a copy of the program in a prefix of its own: a second
# start hands over and ends with 0, a file reaches the program as a Windows path, and the
# stop command makes the first start end with 0.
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
cp "$app/Caelix.exe" "$app/Win32Data.qtr" "$work/win/app/"
cp -r "$app/Data" "$work/win/app/"

fail() {
  echo "FAILED: $*"
  echo "-- first start:"; cat "$work/first.log"
  exit 1
}

bash "$start" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 240); do
  bash "$start" --running && break
  kill -0 "$first" 2>/dev/null || fail "the first start ended before the program ran"
  sleep 0.5
done
bash "$start" --running || fail "no running session after 120 s"

grep -q "virtual display :" "$work/first.log" || fail "the first start does not say where the program runs"

second=$(timeout 60 bash "$start" 2>&1) || fail "a second start without arguments: $second"
# A relative name with a blank, from another folder: the program gets the whole Windows path.
mkdir "$work/docs" && touch "$work/docs/my sky.dat"
second=$(cd "$work/docs" && timeout 60 bash "$start" "my sky.dat" 2>&1) || fail "a second start with a file: $second"
case "$second" in
  *'Z:'*'\docs\my sky.dat'*) ;;
  *) fail "the file was not passed as a Windows path: $second" ;;
esac
kill -0 "$first" 2>/dev/null || fail "the first start ended on a hand-over"

stopped=$(timeout 60 bash "$start" --stop 2>&1) || fail "the stop command: $stopped"
rc=0
for _ in $(seq 60); do kill -0 "$first" 2>/dev/null || break; sleep 0.5; done
kill -0 "$first" 2>/dev/null && fail "the first start still runs 30 s after the stop command"
wait "$first" || rc=$?
first=""
[ "$rc" -eq 0 ] || fail "the first start ended with status $rc after the stop command"
bash "$start" --running && fail "a session is still recorded after the stop"
echo "start script: hand-over, Windows paths and stop hold"
