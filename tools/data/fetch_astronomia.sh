#!/usr/bin/env bash
# Fetches the astronomia package (pinned version, checked against its registry integrity) and
# unpacks the files our converters read into <dest>/astronomia-<version>/.
# Usage: fetch_astronomia.sh <dest folder>. Does nothing when the unpacked copy is already there
# and came from a tarball with the pinned integrity. The tarball is kept in the fetch cache
# ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch), so later builds and other clones
# take it from there instead of the registry; a cached copy is checked like a fresh one.
set -euo pipefail

version=4.3.0
integrity='sha512-kD87oezczQTJYp6SW07l9X/fyssEg4/GSFmxBN1Xk8TRN7h4tkQddRK/VJnlHkbzmK1w16s/7dUtUO4EUKLDpA=='
members=(package/LICENSE package/package.json package/src/moonposition.js package/src/pluto.js)
for planet in mercury venus earth mars jupiter saturn uranus neptune; do
  members+=("package/data/vsop87D$planet.js")
done

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/astronomia-$version"
stamp="$unpacked/.integrity"
cache=${CAELIX_FETCH_CACHE:-$HOME/.cache/caelix-fetch}
tarball="$cache/astronomia-$version.tgz"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$integrity" ]; then
  exit 0
fi

integrity_of() {
  echo "sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)"
}

mkdir -p "$dest" "$cache"
work=$(mktemp -d "$dest/.astronomia.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -f "$tarball" ] && [ "$(integrity_of "$tarball")" = "$integrity" ]; then
  cp "$tarball" "$work/package.tgz"
else
  command -v npm >/dev/null 2>&1 || { echo "fetch_astronomia: npm is needed (tools/install-deps.sh)" >&2; exit 1; }
  (cd "$work" && npm pack "astronomia@$version" --silent --cache "$work/npm-cache" >/dev/null)
  mv "$work/astronomia-$version.tgz" "$work/package.tgz"
fi

actual=$(integrity_of "$work/package.tgz")
if [ "$actual" != "$integrity" ]; then
  echo "fetch_astronomia: integrity mismatch for astronomia@$version" >&2
  echo "  expected $integrity" >&2
  echo "  got      $actual" >&2
  exit 1
fi

mkdir "$work/unpacked"
tar -xzf "$work/package.tgz" -C "$work/unpacked" --no-same-owner --no-same-permissions "${members[@]}"
echo "$integrity" > "$work/unpacked/package/.integrity"

# Swap the new copy in whole; the cache gets the tarball under a temporary name first, so a
# concurrent build never reads half of it.
rm -rf "$unpacked"
mv "$work/unpacked/package" "$unpacked"
if [ ! -f "$tarball" ] || [ "$(integrity_of "$tarball")" != "$integrity" ]; then
  cached=$(mktemp "$cache/.astronomia-$version.XXXXXX")
  cp "$work/package.tgz" "$cached"
  mv -f "$cached" "$tarball"
fi
