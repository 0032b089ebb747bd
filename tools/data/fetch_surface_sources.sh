#!/usr/bin/env bash
# Fetches the sources of the bodies' surface maps and of the Sun's flare pictures, pinned and
# checked: the Moon's map, Saturn's ring profile (with the planet table that gives its radii),
# the glare and the corona from Debian's stellarium-data (textures/, data/), the Earth's,
# the planets', their moons' and the flare pictures from openuniverse-common (textures/*.jpg;
# kstars-data's geomap.jpg is not a whole-globe plate carree map). Unpacks them into <dest>/surface-sources. Does
# nothing when that copy came from the pinned packages. Packages are kept in the fetch cache
# ($CAELIX_FETCH_CACHE, default $HOME/.cache/caelix-fetch); a cached copy is checked like a
# fresh one.
# Usage: fetch_surface_sources.sh <dest folder>
set -euo pipefail

stellarium_version=0.22.2-1
stellarium_sha256=45aaebf39a814acbd6dcccea058c2f5651bcb5635599da03a215feeb51f4d5a5
openuniverse_version=1.0beta3.1+dfsg-7.1
openuniverse_sha256=23d09458c4895d7a63e717be9219a2461e1e7456862c3373b8150db34f887fc2

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
unpacked="$dest/surface-sources"
stamp="$unpacked/.checksums"
# The list of files taken; a change of it makes the copy again.
files_version=2
want="$stellarium_sha256 $openuniverse_sha256 $files_version"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

fetcher=fetch_surface_sources
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.surfaces.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$dest" stellarium-data "$stellarium_version" "$stellarium_sha256"
stellarium=$unpacked_package
take_debian_package openuniverse-common "$openuniverse_version" "$openuniverse_sha256" openuniverse.deb

mkdir -p "$work/out" "$work/o"
dpkg-deb -x "$work/openuniverse.deb" "$work/o"
cp "$stellarium/usr/share/stellarium/textures/moon_4k.jpg" "$work/out/"
# The ring profile with the radii it spans, the glare and the corona.
for name in saturn_rings_radial.png halo.png corona.png; do
  cp "$stellarium/usr/share/stellarium/textures/$name" "$work/out/"
done
cp "$stellarium/usr/share/stellarium/data/ssystem_major.ini" "$work/out/"
for name in earth mercury mars jupiter saturn neptune pluto io europa ganymede callisto \
            flare1 flare2 flare3 flare4 flare5 flare6; do
  cp "$work/o/usr/share/openuniverse/textures/$name.jpg" "$work/out/"
done
cp "$stellarium/usr/share/doc/stellarium-data/copyright" "$work/out/stellarium-data.copyright" 2>/dev/null || true
cp "$work/o/usr/share/doc/openuniverse-common/copyright" "$work/out/openuniverse-common.copyright" 2>/dev/null || true
echo "$want" > "$work/out/.checksums"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
