#!/usr/bin/env bash
# Fetches the constellation sources, each pinned and checked: Debian stellarium-data (apt-get
# download, sha256 of the .deb) for Roman's table of boundary spans (data/constellations_spans.dat,
# B1875.0), and npm d3-celestial (the registry's tarball and integrity) for the 89 entries' order, names
# and label points (data/constellations.json), with the western sky culture's stick figures,
# asterisms and artwork and the alternate (Rey) figures from the same package. Unpacks them into
# <dest>/constellation-sources/.
# Usage: fetch_constellation_sources.sh <dest folder>. Does nothing when the unpacked copy came
# from the pinned packages. The packages are the star sources' and share their cached copies
# ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch); a cached copy is checked like a
# fresh one.
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5
npm_version=0.7.35
npm_integrity='sha512-cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw=='

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/constellation-sources"
stamp="$unpacked/.pins"
# The stamp names what is unpacked too, so that a longer list unpacks again.
pins="$deb_sha256 $npm_integrity figures-art-1"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$pins" ]; then
  exit 0
fi

fetcher=fetch_constellation_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.constellation-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package
take_npm_package d3-celestial "$npm_version" "$npm_integrity" package.tgz

mkdir -p "$work/out"
cp "$deb/usr/share/stellarium/data/constellations_spans.dat" "$work/out/"
cultures="$deb/usr/share/stellarium/skycultures"
mkdir -p "$work/out/western" "$work/out/western_rey"
cp "$cultures/western/"{constellationship.fab,asterism_lines.fab,asterism_names.eng.fab,constellationsart.fab} \
  "$cultures/western/"*.png "$work/out/western/"
cp "$cultures/western_rey/constellationship.fab" "$work/out/western_rey/"
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
tar -xzf "$work/package.tgz" -C "$work" --no-same-owner --no-same-permissions \
  package/LICENSE package/data/constellations.json
cp "$work/package/data/constellations.json" "$work/out/"
cp "$work/package/LICENSE" "$work/out/d3-celestial.LICENSE"
echo "$pins" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
