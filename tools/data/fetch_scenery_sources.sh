#!/usr/bin/env bash
# Fetches the horizon sources, pinned and checked: Debian stellarium-data (apt-get download,
# sha256 of the .deb) for Geneva's skyline (landscapes/geneva/horizon_Geneve.txt: azimuth and
# altitude in degrees), the Milky Way picture (textures/milkyway.png) and the one-picture
# spherical landscapes (landscapes/<name>/landscape.ini and its picture), and the multi-side and
# fisheye landscapes (landscape.ini and every picture of theirs). Unpacks them into
# <dest>/scenery-sources/. Usage: fetch_scenery_sources.sh <dest folder>. Does nothing when the
# unpacked copy came from the pinned package. The package is the star sources' and shares
# their cached copy ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch).
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/scenery-sources"
stamp="$unpacked/.pins"

# The stamp names what was taken, so that a copy made before the landscapes is made again.
contents="$deb_sha256 landscapes multi-side fisheye"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$contents" ]; then
  exit 0
fi

fetcher=fetch_scenery_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.scenery-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package

mkdir -p "$work/out"
share="$deb/usr/share/stellarium"
cp "$share/landscapes/geneva/horizon_Geneve.txt" "$work/out/"
cp "$share/textures/milkyway.png" "$work/out/"
for landscape in grossmugl moon mars jupiter saturn uranus neptune sun; do
  mkdir -p "$work/out/landscapes/$landscape"
  ini="$share/landscapes/$landscape/landscape.ini"
  cp "$ini" "$work/out/landscapes/$landscape/"
  picture=$(sed -n 's/^maptex[[:space:]]*=[[:space:]]*\([^[:space:]]*\).*/\1/p' "$ini" | tr -d '\r')
  cp "$share/landscapes/$landscape/$picture" "$work/out/landscapes/$landscape/"
done
for landscape in garching guereins hurricane ocean trees; do
  mkdir -p "$work/out/landscapes/$landscape"
  cp "$share/landscapes/$landscape/landscape.ini" "$share/landscapes/$landscape/"*.png "$work/out/landscapes/$landscape/"
done
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
echo "$contents" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
