#!/usr/bin/env bash
# Makes the README's screenshot of the sky window: builds the program (as tools/run.sh does),
# starts it on a virtual display of its own, waits for its first sky frame, dumps the screen
# and crops it to the program's windows.
# Usage: tools/screenshot.sh [OUT.png]   (default docs/sky-window.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
png=$(realpath -m -- "${1:-$root/docs/sky-window.png}")
session=$out/win/run-session
settle=${CAELIX_SCREENSHOT_WAIT:-8}

bash "$root/tools/install-deps.sh"
command -v xwd >/dev/null 2>&1 || { apt-get install -y -q --no-install-recommends x11-apps >/dev/null; }
command -v xdotool >/dev/null 2>&1 || { apt-get install -y -q --no-install-recommends xdotool >/dev/null; }
bash "$root/tools/build.sh" program

export CAELIX_FORCE_XVFB=1 CAELIX_QUIET_START=1
bash "$root/tools/start.sh" >"$out/screenshot-run.log" 2>&1 &
starter=$!
trap 'bash "$root/tools/start.sh" --stop >/dev/null 2>&1 || true; wait "$starter" 2>/dev/null || true' EXIT
for _ in $(seq 120); do
  bash "$root/tools/start.sh" --running && break
  kill -0 "$starter" 2>/dev/null || { cat "$out/screenshot-run.log" >&2; exit 1; }
  sleep 0.5
done
# The first start prepares the prefix and the program draws its first frames: give it time.
sleep "$settle"
read -r _ display <"$session"
# The virtual display puts the pointer in its middle, over the sky, where the heads-up display
# would describe whatever lies under it: move it to the screen's corner first.
DISPLAY=$display xdotool mousemove 0 0
sleep 2
dump=$(mktemp --suffix=.xwd)
xwd -root -silent -display "$display" >"$dump"
mkdir -p "$(dirname "$png")"
python3 "$root/tools/screenshot/xwd_to_png.py" "$dump" "$png" auto
rm -f "$dump"
echo "screenshot: $png"
