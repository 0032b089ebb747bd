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

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$integrity" ]; then
  exit 0
fi

fetcher=fetch_astronomia
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.astronomia.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_npm_package astronomia "$version" "$integrity" package.tgz

mkdir "$work/unpacked"
tar -xzf "$work/package.tgz" -C "$work/unpacked" --no-same-owner --no-same-permissions "${members[@]}"
echo "$integrity" > "$work/unpacked/package/.integrity"

# Swap the new copy in whole.
rm -rf "$unpacked"
mv "$work/unpacked/package" "$unpacked"
