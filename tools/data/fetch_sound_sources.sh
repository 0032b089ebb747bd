#!/usr/bin/env bash
# Fetches the program's recorded sounds, pinned and checked: Debian's gnome-audio (apt-get
# download, sha256 of the .deb), whose copyright file licenses the interface clicks of
# Cleanus-Gnome (Martyn Clement, CC BY-SA 2.0), the start and end chimes of Silvertheme
# (Andreas Karlsson, CC BY-SA 2.0) and the prompts of Borealis (Ivica Ico Bukvic, CC BY 3.0).
# Only those are taken. Unpacks them into <dest>/sound-sources/ beside the resource sources
# that name them (tools/sounds/*.txt), which the resource compiler reads there.
# Usage: fetch_sound_sources.sh <dest folder>. Does nothing when the copy came from the pinned
# package. The package is kept in the fetch cache ($CAELIX_FETCH_CACHE, default
# $HOME/.cache/caelix-fetch); a cached copy is checked like a fresh one.
set -euo pipefail

deb_version=2.22.2-1.2
deb_sha256=05d5eb10c07dfbe251a637cb83784ec9ed44ec54a6c26339c8d8fea9a4d886c0

[ $# -eq 1 ] || { echo "usage: $0 <dest folder>" >&2; exit 2; }
dest=$1
here=$(cd "$(dirname "$0")" && pwd)
unpacked="$dest/sound-sources"
stamp="$unpacked/.pins"
# The sources' own checksum joins the pin, so that an edited list is copied again.
pins="$deb_sha256 $(cat "$here/../sounds/"*.txt | sha256sum | cut -c1-16)"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$pins" ]; then
  exit 0
fi

fetcher=fetch_sound_sources
source "$here/fetch_common.sh"
mkdir -p "$dest"
work=$(mktemp -d "$dest/.sound-sources.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_debian_package gnome-audio "$deb_version" "$deb_sha256" gnome-audio.deb
mkdir -p "$work/x" "$work/out"
dpkg-deb -x "$work/gnome-audio.deb" "$work/x"
sounds="$work/x/usr/share/sounds"
for f in gtk-events/activate gtk-events/clicked gtk-events/toggled startup3 shutdown1 question generic error; do
  cp "$sounds/$f.wav" "$work/out/$(basename "$f").wav"
done
cp "$work/x/usr/share/doc/gnome-audio/copyright" "$work/out/gnome-audio.copyright"
cp "$here/../sounds/"*.txt "$work/out/"
echo "$pins" > "$work/out/.pins"

rm -rf "$unpacked"
mv "$work/out" "$unpacked"
