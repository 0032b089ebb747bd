#!/usr/bin/env bash
# Installs the Debian 12 packages that the builds and tests need (as root; skips what is there).
# wine reads QuickTime movies through GStreamer: the demuxer is in plugins-good, the decoders of
# most movies in libav.
set -euo pipefail
pkgs=(mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth libgl1-mesa-dri
      cmake ninja-build g++ clang lld googletest libbenchmark-dev ccache
      fonts-wine fonts-liberation2 libjpeg62-turbo-dev libpng-dev
      python3-pyftpdlib x11-utils xdotool valgrind
      gstreamer1.0-plugins-good gstreamer1.0-libav)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Tools that may come from outside Debian's packages on a given machine: checked by command.
command -v python3 >/dev/null 2>&1 || missing+=(python3)
command -v npm >/dev/null 2>&1 || missing+=(npm)          # fetches the pinned data packages
command -v openssl >/dev/null 2>&1 || missing+=(openssl)  # checks their integrity
command -v sqlite3 >/dev/null 2>&1 || missing+=(sqlite3)  # reads the NGC/IC catalogue of the converter tests
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
