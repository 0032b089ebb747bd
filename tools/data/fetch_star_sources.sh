#!/usr/bin/env bash
# Fetches the star catalogue sources, each pinned and checked: Debian stellarium-data (apt-get
# download, sha256 of the .deb) for its star zone files, cross-identifications, variables and
# doubles, and npm d3-celestial (npm pack, registry integrity) for magnitudes, colours, names and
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
cache=${CAELIX_FETCH_CACHE:-$HOME/.cache/caelix-fetch}
deb="$cache/stellarium-data_${deb_version}_all.deb"
tgz="$cache/d3-celestial-$npm_version.tgz"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$pins" ]; then
  exit 0
fi

sha256_of() { sha256sum "$1" | cut -d' ' -f1; }
integrity_of() { echo "sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)"; }

mkdir -p "$dest" "$cache"
work=$(mktemp -d "$dest/.star-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -f "$deb" ] && [ "$(sha256_of "$deb")" = "$deb_sha256" ]; then
  cp "$deb" "$work/data.deb"
else
  (cd "$work" && apt-get download "stellarium-data=$deb_version" >/dev/null 2>&1) ||
    { echo "fetch_star_sources: apt-get download stellarium-data=$deb_version failed" >&2; exit 1; }
  mv "$work"/stellarium-data_*_all.deb "$work/data.deb"
fi
if [ "$(sha256_of "$work/data.deb")" != "$deb_sha256" ]; then
  echo "fetch_star_sources: sha256 mismatch for stellarium-data $deb_version" >&2
  exit 1
fi

if [ -f "$tgz" ] && [ "$(integrity_of "$tgz")" = "$npm_integrity" ]; then
  cp "$tgz" "$work/package.tgz"
else
  command -v npm >/dev/null 2>&1 || { echo "fetch_star_sources: npm is needed (tools/install-deps.sh)" >&2; exit 1; }
  (cd "$work" && npm pack "d3-celestial@$npm_version" --silent --cache "$work/npm-cache" >/dev/null)
  mv "$work/d3-celestial-$npm_version.tgz" "$work/package.tgz"
fi
if [ "$(integrity_of "$work/package.tgz")" != "$npm_integrity" ]; then
  echo "fetch_star_sources: integrity mismatch for d3-celestial@$npm_version" >&2
  exit 1
fi

mkdir -p "$work/out" "$work/deb"
dpkg-deb -x "$work/data.deb" "$work/deb"
for f in "${star_files[@]}"; do
  cp "$work/deb/usr/share/stellarium/stars/default/$f" "$work/out/$f"
done
cp "$work/deb/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
tar -xzf "$work/package.tgz" -C "$work" --no-same-owner --no-same-permissions "${npm_files[@]}"
cp "$work/package/data/starnames.json" "$work/package/data/stars.14.json" "$work/out/"
cp "$work/package/LICENSE" "$work/out/d3-celestial.LICENSE"
echo "$pins" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
for pair in "$work/data.deb:$deb" "$work/package.tgz:$tgz"; do
  from=${pair%%:*}; to=${pair#*:}
  if [ ! -f "$to" ]; then
    tmp=$(mktemp "$cache/.star-src.XXXXXX"); cp "$from" "$tmp"; mv -f "$tmp" "$to"
  fi
done
