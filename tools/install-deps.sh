#!/usr/bin/env bash
# Installs the Debian 12 packages that the builds and tests need (as root; skips what is there).
#   tools/install-deps.sh [program|build|start] [--listed]
#     program: only what building and starting the program needs (build and start together);
#     build: only what building it needs; start: only what starting it under wine needs;
#     --listed: the package lists were fetched in this run already (by a build step before).
set -euo pipefail
# Building the program: the compilers (clang for the tools tree, mingw for the program), the
# configure's GoogleTest sources and the fonts it ships, the image libraries of the surface tools
# and the certificates its fetches from the npm registry check.
build_pkgs=(mingw-w64 g++-mingw-w64-x86-64-posix cmake ninja-build clang googletest ccache
            fonts-wine libjpeg62-turbo-dev libpng-dev ca-certificates)
# Starting it: wine on an X display. Wine reads QuickTime movies through GStreamer: the demuxer
# is in plugins-good, the decoders of most movies in libav.
start_pkgs=(wine wine64 xvfb xauth libgl1-mesa-dri fonts-liberation2
            gstreamer1.0-plugins-good gstreamer1.0-libav)
# The tests' own: lld links the win tests, node runs the peers, the tour's input and window
# tools, the FTP peer, benchmarks and the instruction counts.
test_pkgs=(g++ lld libbenchmark-dev python3-pyftpdlib x11-utils xdotool valgrind)
what=${1:-all} listed=${2:-}
missing_of() {   # <package...>: prints those not installed
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
# Tools that may come from outside Debian's packages on a given machine: checked by command.
missing_commands() {
  command -v python3 >/dev/null 2>&1 || echo python3  # runs the build's scripts and fetches
  command -v openssl >/dev/null 2>&1 || echo openssl  # checks their integrity
  command -v sqlite3 >/dev/null 2>&1 || echo sqlite3  # reads the NGC/IC catalogue the data build converts
}
case "$what" in
  build) mapfile -t missing < <(missing_of "${build_pkgs[@]}"; missing_commands)
         # The start's packages come after the build's, without fetching the lists again.
         mapfile -t later < <(missing_of "${start_pkgs[@]}") ;;
  start) mapfile -t missing < <(missing_of "${start_pkgs[@]}"); later=() ;;
  program) mapfile -t missing < <(missing_of "${build_pkgs[@]}" "${start_pkgs[@]}"; missing_commands)
           later=() ;;
  all) mapfile -t missing < <(missing_of "${build_pkgs[@]}" "${start_pkgs[@]}" "${test_pkgs[@]}"
                              missing_commands; command -v npm >/dev/null 2>&1 || echo npm)
       later=() ;;
  *) echo "usage: $0 [program|build|start] [--listed]" >&2; exit 2 ;;
esac
export DEBIAN_FRONTEND=noninteractive
if [ "$listed" != --listed ] && [ $((${#missing[@]} + ${#later[@]})) -gt 0 ]; then
  apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
