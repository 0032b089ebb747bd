#!/usr/bin/env bash
# Installs the Debian 12 packages that the builds and tests need (as root; skips what is there).
#   tools/install-deps.sh [program]   program: only what building and starting the program needs
set -euo pipefail
# wine reads QuickTime movies through GStreamer: the demuxer is in plugins-good, the decoders of
# most movies in libav.
pkgs=(mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth libgl1-mesa-dri
      cmake ninja-build g++ clang lld googletest ccache
      fonts-wine fonts-liberation2 libjpeg62-turbo-dev libpng-dev
      gstreamer1.0-plugins-good gstreamer1.0-libav)
# The tests' own: the tour's input and window tools, the FTP peer, benchmarks and the
# instruction counts.
[ "${1:-}" = program ] || pkgs+=(libbenchmark-dev python3-pyftpdlib x11-utils xdotool valgrind)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Tools that may come from outside Debian's packages on a given machine: checked by command.
command -v python3 >/dev/null 2>&1 || missing+=(python3)
command -v npm >/dev/null 2>&1 || missing+=(npm)          # fetches the pinned data packages
command -v openssl >/dev/null 2>&1 || missing+=(openssl)  # checks their integrity
command -v sqlite3 >/dev/null 2>&1 || missing+=(sqlite3)  # reads the NGC/IC catalogue the data build converts
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
