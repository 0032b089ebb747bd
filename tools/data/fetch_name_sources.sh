#!/usr/bin/env bash
# Fetches the sources of the common-name index, pinned and checked: npm d3-celestial (the registry's
# tarball and integrity; BSD-3) for its proper star names with Hipparcos numbers
# (data/starnames.json) and its deep-sky names by designation (data/dsonames.json). Unpacks
# them into <dest>/name-sources/. Usage: fetch_name_sources.sh <dest folder>. Does nothing when
# the unpacked copy came from the pinned package. The package is the constellation sources'
# and shares their cached copy ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch).
set -euo pipefail

npm_version=0.7.35
npm_integrity='sha512-cURxIl0E+FGWnYj6gTDt80SjuiM9lklcGykj/skVy7glDg5nj/QxTUoPPArU+bpEQ+1fLy5hi920OvJ/TgliRw=='

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/name-sources"
stamp="$unpacked/.pins"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$npm_integrity" ]; then
  exit 0
fi

fetcher=fetch_name_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.name-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_npm_package d3-celestial "$npm_version" "$npm_integrity" package.tgz

mkdir -p "$work/out"
tar -xzf "$work/package.tgz" -C "$work" --no-same-owner --no-same-permissions \
  package/LICENSE package/data/starnames.json package/data/dsonames.json
cp "$work/package/data/starnames.json" "$work/package/data/dsonames.json" "$work/out/"
cp "$work/package/LICENSE" "$work/out/d3-celestial.LICENSE"
echo "$npm_integrity" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
