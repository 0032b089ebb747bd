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
cache=${CAELIX_FETCH_CACHE:-$HOME/.cache/caelix-fetch}
cities_tgz="$cache/city-timezones-$cities_version.tgz"
iso_deb="$cache/iso-codes_${iso_version}_all.deb"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

integrity_of() { echo "sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)"; }
sha256_of() { sha256sum "$1" | cut -d' ' -f1; }

mkdir -p "$dest" "$cache"
work=$(mktemp -d "$dest/.places.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Puts a checked copy of a cached package into the work folder; the cache gets a fresh one
# under a temporary name first, so a concurrent build never reads half of it.
take() {   # <cached file> <work name> <checksum command> <expected> <fetch command...>
  local cached=$1 name=$2 sum=$3 expected=$4
  shift 4
  if [ -f "$cached" ] && [ "$($sum "$cached")" = "$expected" ]; then
    cp "$cached" "$work/$name"
  else
    "$@"
  fi
  local actual
  actual=$($sum "$work/$name")
  if [ "$actual" != "$expected" ]; then
    echo "fetch_places_sources: checksum mismatch for $name" >&2
    echo "  expected $expected" >&2
    echo "  got      $actual" >&2
    exit 1
  fi
  if [ ! -f "$cached" ] || [ "$($sum "$cached")" != "$expected" ]; then
    local fresh
    fresh=$(mktemp "$cache/.$name.XXXXXX")
    cp "$work/$name" "$fresh"
    mv -f "$fresh" "$cached"
  fi
}

fetch_cities() {
  command -v npm >/dev/null 2>&1 || { echo "fetch_places_sources: npm is needed (tools/install-deps.sh)" >&2; exit 1; }
  (cd "$work" && npm pack "city-timezones@$cities_version" --silent --cache "$work/npm-cache" >/dev/null)
  mv "$work/city-timezones-$cities_version.tgz" "$work/cities.tgz"
}

fetch_iso() {
  (cd "$work" && apt-get download "iso-codes=$iso_version" >/dev/null 2>&1) ||
    { echo "fetch_places_sources: apt-get download iso-codes=$iso_version failed" >&2; exit 1; }
  mv "$work/iso-codes_${iso_version}_all.deb" "$work/iso.deb"
}

take "$cities_tgz" cities.tgz integrity_of "$cities_integrity" fetch_cities
take "$iso_deb" iso.deb sha256_of "$iso_sha256" fetch_iso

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
