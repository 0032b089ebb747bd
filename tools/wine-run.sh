#!/usr/bin/env bash
# Runs one Windows executable under wine with the build's own prefix and no prompts.
# Used as CMake's cross-compiling emulator, so ctest runs win tests through it.
set -u
: "${WINEPREFIX:=${CAELIX_WINEPREFIX:-$HOME/.wine-caelix}}"
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
exec wine "$@"
