#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program under wine
# (on $DISPLAY, or under Xvfb when there is none).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh" all
exe="$out/win/app/Caelix.exe"
if [ ! -f "$exe" ]; then
  echo "Caelix.exe does not exist yet: the foundations, the toolbox layer and the resource"
  echo "file are built ($out/host, $out/win); run tools/test.sh to exercise them."
  exit 0
fi
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" "$root/tools/wine-run.sh" "$exe" "$@"
