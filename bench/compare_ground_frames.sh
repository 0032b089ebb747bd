#!/usr/bin/env bash
# One session: frame times of the Earth's Grossmugl panorama at 1280 x 1024, 60 and 120 degree
# fields. Ours: caelix_ground_frame_bench under wine (OpenGL through llvmpipe). The peer: Debian's
# stellarium 0.22.2 (OpenGL through llvmpipe) showing its own Grossmugl landscape on the southern
# horizon with nothing else drawn (bench/peer/peer_session.sh). Nothing here is part of the build
# or CI. Needs: tools/build.sh win, the win target caelix_ground_frame_bench, root (unshare),
# stellarium, gcc, xvfb-run. Usage: bash bench/compare_ground_frames.sh [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
frames=${1:-20}
exe=$out/win/caelix_ground_frame_bench.exe
data=$out/win/tests
[ -f "$exe" ] || { echo "bench: build the win target caelix_ground_frame_bench first"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== Caelix (wine, $frames frames a case)"
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" bash "$root/tools/wine-run.sh" "$exe" "$data/" "$frames" \
  | tee "$tmp/ours.txt"

source "$root/bench/peer/peer_session.sh"
peer_prepare "$tmp"
for field in 60 120; do
  sed "s/@FIELD@/$field/g; s/@SECONDS@/16/g" "$root/bench/peer/ground_view.ssc" >"$tmp/ground$field.ssc"
  peer_run "$tmp" "ground$field" "$tmp/ground$field.ssc" || exit 1
  peer_median_ms "$tmp/ground$field.swaps" >"$tmp/ground$field.ms"
done

echo "== ratios (steady frames, ours / peer)"
python3 - "$tmp" <<'PY'
import re, sys
tmp = sys.argv[1]
for line in open(f"{tmp}/ours.txt"):
    m = re.match(r"OpenGL\s+(\d+) degrees: Grossmugl\s+([\d.]+) ms", line)
    if m:
        peer = float(open(f"{tmp}/ground{m.group(1)}.ms").read())
        ours = float(m.group(2))
        print(f"{m.group(1):>4s} degrees: ours {ours:8.2f} ms, peer {peer:8.2f} ms, ratio {ours / peer:6.3f}")
PY
