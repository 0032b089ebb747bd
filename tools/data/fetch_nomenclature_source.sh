#!/usr/bin/env bash
# Fetches the IAU feature table of the Moon, the planets and their moons, pinned and checked:
# Debian's stellarium-data (apt-get download, sha256 of the .deb; the same package the star
# catalogue takes) holds it gzip-compressed as data/nomenclature.dat. Unpacks it into
# <dest>/nomenclature-source/nomenclature.txt. Does nothing when that copy came from the
# pinned package. The package is kept in the fetch cache ($CAELIX_FETCH_CACHE, default
# $HOME/.cache/caelix-fetch); a cached copy is checked like a fresh one.
# Usage: fetch_nomenclature_source.sh <dest folder>
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/nomenclature-source"
stamp="$unpacked/.checksums"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$deb_sha256" ]; then
  exit 0
fi

fetcher=fetch_nomenclature_source
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.nomenclature.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package

mkdir -p "$work/out"
gzip -dc "$deb/usr/share/stellarium/data/nomenclature.dat" > "$work/out/nomenclature.txt"
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
echo "$deb_sha256" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
