#!/usr/bin/env bash
# Start-up time of Caelix.exe under wine, from launch to its first sky window on the screen
# (the document window is shown only once its scene exists, and the scene draws its first
# frame as the window is first painted). Runs the program RUNS times (default 7) in one
# Xvfb display and one wine session, ends it after each run and prints every time and
# the median. The first-start questions are off (CAELIX_QUIET_START).
# Needs: tools/build.sh program (or win), and xwininfo (Debian's x11-utils).
# Usage: bash bench/startup_time.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
exe=$out/win/app/Caelix.exe
runs=${1:-7}
[ -f "$exe" ] || { echo "bench: build the program first (tools/build.sh program)"; exit 1; }
command -v xwininfo >/dev/null || { echo "bench: xwininfo is missing (apt-get install x11-utils)"; exit 1; }

if [ -z "${CAELIX_BENCH_INSIDE:-}" ]; then
  export CAELIX_BENCH_INSIDE=1 CAELIX_FORCE_XVFB=1
  exec bash "$root/tools/wine-session.sh" "$out/win/wineprefix" bash "$0" "$runs"
fi

export CAELIX_QUIET_START=1
times=()
for i in $(seq "$runs"); do
  # The previous run's window must be gone, or it would be taken for this one's.
  for _ in $(seq 500); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Caelix - Untitled"' || break
    sleep 0.02
  done
  start=$(date +%s.%N)
  wine "$exe" </dev/null >/dev/null 2>&1 &
  pid=$!
  found=0
  for _ in $(seq 1200); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Caelix - Untitled"'; then found=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  end=$(date +%s.%N)
  wine taskkill /im Caelix.exe >/dev/null 2>&1 || true
  wait "$pid" 2>/dev/null || true
  [ "$found" = 1 ] || { echo "bench: run $i: no sky window appeared"; exit 1; }
  t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  printf 'run %d: %.2f s\n' "$i" "$t"
  times+=("$t")
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}')
printf 'start-up to the first sky window: median %.2f s over %d runs\n' "$median" "$runs"
