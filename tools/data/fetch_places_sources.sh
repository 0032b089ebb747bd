#!/usr/bin/env bash
# Fetches the sources of the Earth's places file, pinned and checked: the npm package
# city-timezones (its city table, MIT) and the Debian package iso-codes (the ISO 3166 country
# and subdivision names). Unpacks the three files the places builder reads into
# <dest>/places-sources/. Does nothing when that copy came from packages with the pinned
# checksums. The packages are kept in the fetch cache ($CAELIX_FETCH_CACHE, default
# $HOME/.cache/caelix-fetch), so later builds and other clones take them from there; a cached
# copy is checked like a fresh one.
# Usage: fetch_places_sources.sh <dest folder>
set -euo pipefail

cities_version=1.3.4
cities_integrity='sha512-yLmtCxU4y5HLAw9XGIMcGEXO+R2KH1sb595wEQC/E9BxSDpazCD7v9ZQRySO7367IXWsWqt3z2xFVh3OkZdgEQ=='
iso_version=4.15.0-1
iso_sha256=b1beb869303229c38288d4ddacfd582c91f594759b5767c9cecebd87f16ff70e

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/places-sources"
stamp="$unpacked/.checksums"
want="$cities_integrity $iso_sha256"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

fetcher=fetch_places_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.places.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_npm_package city-timezones "$cities_version" "$cities_integrity" cities.tgz
take_debian_package iso-codes "$iso_version" "$iso_sha256" iso.deb

mkdir -p "$work/out" "$work/cities" "$work/iso"
tar -xzf "$work/cities.tgz" -C "$work/cities" --no-same-owner --no-same-permissions \
  package/data/cityMap.json package/package.json
dpkg-deb -x "$work/iso.deb" "$work/iso"
cp "$work/cities/package/data/cityMap.json" "$work/out/cityMap.json"
cp "$work/cities/package/package.json" "$work/out/city-timezones-package.json"
cp "$work/iso/usr/share/iso-codes/json/iso_3166-1.json" "$work/out/iso_3166-1.json"
cp "$work/iso/usr/share/iso-codes/json/iso_3166-2.json" "$work/out/iso_3166-2.json"
echo "$want" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
