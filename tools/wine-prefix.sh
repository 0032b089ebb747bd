#!/usr/bin/env bash
# Creates the wine prefix $WINEPREFIX when it is missing: a virtual desktop of 1280x1024 keeps
# focus and z-order deterministic. Needs a display ($DISPLAY); does nothing for a ready prefix.
# With CAELIX_PREFIX_MODEL set, a prefix made afresh is also kept there, and later prefixes are
# copies of it: a copy takes a second where wineboot takes about 16 (9 of CPU).
set -euo pipefail
[ -f "$WINEPREFIX/system.reg" ] && exit 0
model=${CAELIX_PREFIX_MODEL:-}
mkdir -p "$WINEPREFIX"
if [ -n "$model" ] && [ -f "$model/system.reg" ]; then
  cp -a "$model/." "$WINEPREFIX/" && exit 0
  rm -rf "$WINEPREFIX"; mkdir -p "$WINEPREFIX"
fi
wineboot -i >/dev/null 2>&1 || true
wineserver -w
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1 || true
# A crash ends the process with its backtrace instead of waiting on a dialog nobody answers.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
wineserver -w
# Kept only while the server is down and nothing has run in the prefix yet; a second maker
# of the same model leaves the first one's.
if [ -n "$model" ] && [ ! -e "$model" ]; then
  staging=$(mktemp -d "$model.XXXXXX")
  { cp -a "$WINEPREFIX/." "$staging/" && mv -T "$staging" "$model" 2>/dev/null; } || rm -rf "$staging"
fi
