#!/usr/bin/env bash
# Fetches the standard action pictures of the sky window's button bar, pinned and checked:
# Debian adwaita-icon-theme (apt-get download, sha256 of the .deb; CC-BY-SA 3.0), its
# 16x16/actions/*-symbolic PNGs. Unpacks them into <dest>/button-icon-sources/.
# Usage: fetch_button_icon_sources.sh <dest folder>. Does nothing when the copy is the pinned one.
set -euo pipefail

deb_version=43-1
deb_sha256=4b67610565d16b604d3efd9908e8e4b5d71873c5d0f9347433df509020f22af7

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/button-icon-sources"
stamp="$unpacked/.pins"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$deb_sha256" ]; then
  exit 0
fi

fetcher=fetch_button_icon_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.button-icon-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_debian_package adwaita-icon-theme "$deb_version" "$deb_sha256" icons.deb
mkdir -p "$work/out" "$work/deb"
dpkg-deb -x "$work/icons.deb" "$work/deb"
cp "$work/deb/usr/share/icons/Adwaita/16x16/actions/"*-symbolic.symbolic.png "$work/out/"
cp "$work/deb/usr/share/doc/adwaita-icon-theme/copyright" "$work/out/adwaita-icon-theme.copyright" 2>/dev/null || true
echo "$deb_sha256" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
