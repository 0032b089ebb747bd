#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program under wine
# (on $DISPLAY, or under Xvfb when there is none).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh" win
exe="$out/win/app/Caelix.exe"
if [ ! -f "$exe" ]; then
  echo "the build did not produce $exe" >&2
  exit 1
fi
# The program starts from its own folder, where its resource file lies.
cd "$(dirname "$exe")"
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" "$root/tools/wine-run.sh" "./Caelix.exe" "$@"
