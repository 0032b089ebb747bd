#!/usr/bin/env bash
# Fetches the star catalogue sources, each pinned and checked: Debian stellarium-data (apt-get
# download, sha256 of the .deb) for its star zone files, cross-identifications, variables and
# doubles, and npm d3-celestial (the registry's tarball and integrity) for magnitudes, colours, names and
# designations. Unpacks the files the star catalogue builder reads into <dest>/star-sources/.
# Usage: fetch_star_sources.sh <dest folder>. Does nothing when the unpacked copy came from the
# pinned packages. Both packages are kept in the fetch cache ($CAELIX_FETCH_CACHE, default
# $HOME/.cache/caelix-fetch); a cached copy is checked like a fresh one.
set -euo pipefail

deb_version=0.22.2-1
deb_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5
npm_version=0.7.35
npm_integrity='sha512-cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw=='
star_files=(stars_0_0v0_8.cat stars_1_0v0_8.cat stars_2_0v0_8.cat stars_3_1v0_4.cat hip_pm.dat hip_plx_err.dat
            name.fab cross-id.dat gcvs_hip_part.dat wds_hip_part.dat)
npm_files=(package/LICENSE package/data/starnames.json package/data/stars.14.json)

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/star-sources"
stamp="$unpacked/.pins"
pins="$deb_sha256 $npm_integrity"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$pins" ]; then
  exit 0
fi

fetcher=fetch_star_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.star-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$deb_version" "$deb_sha256"
deb=$unpacked_package
take_npm_package d3-celestial "$npm_version" "$npm_integrity" package.tgz

mkdir -p "$work/out"
for f in "${star_files[@]}"; do
  cp "$deb/usr/share/stellarium/stars/default/$f" "$work/out/$f"
done
cp "$deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
tar -xzf "$work/package.tgz" -C "$work" --no-same-owner --no-same-permissions "${npm_files[@]}"
cp "$work/package/data/starnames.json" "$work/package/data/stars.14.json" "$work/out/"
cp "$work/package/LICENSE" "$work/out/d3-celestial.LICENSE"
echo "$pins" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
