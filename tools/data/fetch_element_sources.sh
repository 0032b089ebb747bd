#!/usr/bin/env bash
# Fetches the sources of the element text files, pinned and checked: Debian's kstars-data
# (the JPL small-body tables comets.dat and asteroids.dat) and Debian's gpredict (its two-line
# sets satellites.dat, dated January 2018, and the list of the visually brightest, visual.cat).
# Unpacks the four files the element builder reads into <dest>/element-sources/. Does nothing
# when that copy came from packages with the pinned checksums. The packages are kept in the
# fetch cache ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch); a cached copy is
# checked like a fresh one.
# Usage: fetch_element_sources.sh <dest folder>
set -euo pipefail

kstars_version=5:3.6.2-2
kstars_sha256=f48e4a101ddab20f1cf35879c821f9fa2ca1b459c5ea78eef99555fe22cf35aa
gpredict_version=2.3-72-gc596101-3
gpredict_sha256=40cb2de8f426aee36ca87f03c555e626fbc1743f2dae9f06f9674e355ce9797c

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/element-sources"
stamp="$unpacked/.checksums"
want="$kstars_sha256 $gpredict_sha256"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

fetcher=fetch_element_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.elements.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" kstars-data "$kstars_version" "$kstars_sha256"
kstars=$unpacked_package
take_debian_package gpredict "$gpredict_version" "$gpredict_sha256" gpredict.deb

mkdir -p "$work/out" "$work/gpredict"
dpkg-deb -x "$work/gpredict.deb" "$work/gpredict"
cp "$kstars/usr/share/kstars/comets.dat" "$kstars/usr/share/kstars/asteroids.dat" "$work/out/"
cp "$work/gpredict/usr/share/gpredict/data/satdata/satellites.dat" \
   "$work/gpredict/usr/share/gpredict/data/satdata/visual.cat" "$work/out/"
echo "$want" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
