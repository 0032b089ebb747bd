#!/usr/bin/env bash
# Fetches the sources of the three-dimensional galaxy catalogue, pinned and checked: Debian's
# stellarium-data (apt-get download, sha256 of the .deb; the package the IAU feature table
# comes from) holds the deep-sky catalogue as a gzip'd big-endian stream
# (nebulae/default/catalog.dat), its common names (names.dat), and the galaxy photographs the
# texture maker squares, with their credits (textures.json). Unpacks them into
# <dest>/galaxy-sources/. Does nothing when that copy came from the pinned package. The package
# is kept in the fetch cache ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch).
# Usage: fetch_galaxy_sources.sh <dest folder>
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/galaxy-sources"
stamp="$unpacked/.checksums"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$deb_sha256" ]; then
  exit 0
fi

fetcher=fetch_galaxy_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.galaxy-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package

mkdir -p "$work/out"
nebulae="$deb/usr/share/stellarium/nebulae/default"
gzip -dc "$nebulae/catalog.dat" > "$work/out/catalog.bin"
cp "$nebulae/names.dat" "$nebulae/textures.json" "$work/out/"
cp "$nebulae/m74.png" "$nebulae/m101-vasey.png" "$nebulae/m49.png" "$nebulae/m105-vasey.png" "$work/out/"
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
echo "$deb_sha256" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
