#!/usr/bin/env bash
# Fetches the sources of the Messier picture list, pinned and checked: from Debian's
# stellarium-data the deep-sky photographs with their sky corners (nebulae/default/*.png and
# textures.json) and the deep-sky catalogue stream with its distances (catalog.dat, gzip'd);
# from Debian's kstars-data the Messier rows of OpenNGC.kscat (SQLite) as tab-separated text:
# Messier number, type, right ascension and declination in degrees, magnitude, identifier,
# long name, major and minor axis in arc minutes, position angle. Unpacks them into
# <dest>/messier-sources/. Does nothing when that copy came from the pinned packages.
# Usage: fetch_messier_sources.sh <dest folder>
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5
kstars_version=5:3.6.2-2
kstars_sha256=f48e4a101ddab20f1cf35879c821f9fa2ca1b459c5ea78eef99555fe22cf35aa

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/messier-sources"
stamp="$unpacked/.checksums"
sums="$deb_sha256 $kstars_sha256"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sums" ]; then
  exit 0
fi
command -v sqlite3 >/dev/null 2>&1 || { echo "fetch_messier_sources: sqlite3 is needed" >&2; exit 1; }

fetcher=fetch_messier_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.messier-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package
unpack_debian_package "$dest" kstars-data "$kstars_version" "$kstars_sha256"
kstars=$unpacked_package

mkdir -p "$work/out/pictures"
nebulae="$deb/usr/share/stellarium/nebulae/default"
cp "$nebulae/textures.json" "$work/out/"
gzip -dc "$nebulae/catalog.dat" > "$work/out/catalog.bin"
cp "$nebulae"/m[0-9]*.png "$work/out/pictures/"
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
sqlite3 -separator $'\t' "$kstars/usr/share/kstars/OpenNGC.kscat" "
  select cast(substr(name, 3) as integer), type, printf('%.7f', ra), printf('%.7f', dec), ifnull(magnitude, ''),
         catalog_identifier, replace(replace(ifnull(long_name, ''), char(9), ' '), char(10), ' '),
         ifnull(major_axis, ''), ifnull(minor_axis, ''), ifnull(position_angle, '')
  from cat where name like 'M %' order by cast(substr(name, 3) as integer);" > "$work/out/messier.tsv"
echo "$sums" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
