#!/usr/bin/env bash
# One session: frame times of the Moon's and Jupiter's textured globes filling a 1280 x 1024
# view. Ours: caelix_globe_frame_bench under wine (OpenGL through llvmpipe, and the software
# path). The peer: Debian's stellarium 0.22.2 (OpenGL through llvmpipe) showing the same
# bodies filling the same view's height with only the solar system drawn, its frames timed at
# each buffer swap (bench/peer/swap_times.c, preloaded), the median over 8 steady seconds.
# The peer runs in a network namespace of its own (its plug-ins would fetch data) with a
# user folder made here from its default settings. Nothing here is part of the build or CI.
# Needs: tools/build.sh win, the win target caelix_globe_frame_bench, root (unshare),
# stellarium, gcc, xvfb-run. Usage: bash bench/compare_globe_frames.sh [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
frames=${1:-20}
exe=$out/win/caelix_globe_frame_bench.exe
data=$out/win/tests
[ -f "$exe" ] || { echo "bench: build the win target caelix_globe_frame_bench first"; exit 1; }
[ -d "$data/Maps" ] || { echo "bench: no Maps in $data (tools/build.sh win)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Caelix (wine, $frames frames a case)"
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" bash "$root/tools/wine-run.sh" "$exe" "$data" "$frames" \
  | tee "$tmp/ours.txt"

source "$root/bench/peer/peer_session.sh"
peer_prepare "$tmp"
# Paris, the Moon full and high at midnight, Jupiter high in the evening (as ours, January 2024).
for case in Moon:2024-01-26T00:00:00 Jupiter:2024-01-25T19:00:00; do
  body=${case%%:*} date=${case#*:}
  sed "s/@BODY@/$body/g; s/@DATE@/$date/g; s/@SECONDS@/24/g" "$root/bench/peer/globe_view.ssc" >"$tmp/$body.ssc"
  peer_run "$tmp" "$body" "$tmp/$body.ssc" || exit 1
  peer_median_ms "$tmp/$body.swaps" >"$tmp/$body.ms"
done

echo "== ratios (steady frames, ours / peer)"
python3 - "$tmp" <<'PY'
import re, sys
tmp = sys.argv[1]
ours = {}
for line in open(f"{tmp}/ours.txt"):
    m = re.match(r"(\w+)\s+(software|OpenGL)\s+globe\s+([\d.]+) ms", line)
    if m:
        ours[(m.group(1), m.group(2))] = float(m.group(3))
for body in ("Moon", "Jupiter"):
    peer = float(open(f"{tmp}/{body}.ms").read())
    print(f"{body:8s} peer {peer:8.2f} ms per frame", end="")
    for path in ("OpenGL", "software"):
        if (body, path) in ours:
            print(f"; ours {path} {ours[(body, path)]:8.2f} ms, ratio {ours[(body, path)] / peer:6.3f}", end="")
    print()
PY
