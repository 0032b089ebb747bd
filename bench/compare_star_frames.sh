#!/usr/bin/env bash
# One session: the star frame benchmark beside the peer. The peer (Debian's stellarium,
# OpenGL through llvmpipe, as it starts but for the place, the moment and the view) looks at
# the centre of the Milky Way with a 60 and a 120 degree field, its frames timed at each
# buffer swap (bench/peer/swap_times.c, preloaded), the median over 8 steady seconds; then
# caelix_star_frame_bench runs under wine on the same CPUs and display size and sets its frames
# against the peer's rates. Nothing here is part of the build or CI.
# Needs: the win target caelix_star_frame_bench and the program data (Stars.dat beside the
# sprite), root (unshare), stellarium, gcc, xvfb-run.
# Usage: bash bench/compare_star_frames.sh [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
frames=${1:-10}
exe=$out/win/caelix_star_frame_bench.exe
stars=${CAELIX_STARS:-$out/win/app/Data/Stars.dat}
[ -f "$exe" ] || { echo "bench: build the win target caelix_star_frame_bench first"; exit 1; }
[ -f "$stars" ] || { echo "bench: no star catalogue at $stars"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

source "$root/bench/peer/peer_session.sh"
peer_prepare "$tmp"
fps=()
for field in 60 120; do
  sed "s/@FIELD@/$field/g; s/@SECONDS@/14/g" "$root/bench/peer/star_view.ssc" >"$tmp/stars$field.ssc"
  peer_run "$tmp" "stars$field" "$tmp/stars$field.ssc" || exit 1
  ms=$(peer_median_ms "$tmp/stars$field.swaps")
  fps+=("$(python3 -c "print(f'{1000 / $ms:.2f}')")")
  echo "peer, $field degrees: $ms ms a frame (${fps[-1]} fps)"
done

echo "== Caelix (wine, $frames frames a case)"
CAELIX_PEER_FPS="${fps[0]},${fps[1]}" bash "$root/tools/wine-session.sh" "$out/win/wineprefix" \
  bash "$root/tools/wine-run.sh" "$exe" "$stars" "$frames"
