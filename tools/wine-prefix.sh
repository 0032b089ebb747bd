#!/usr/bin/env bash
# Creates the wine prefix $WINEPREFIX when it is missing: a virtual desktop of 1280x1024 keeps
# focus and z-order deterministic. Needs a display ($DISPLAY); does nothing for a ready prefix.
set -euo pipefail
[ -f "$WINEPREFIX/system.reg" ] && exit 0
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
wineserver -w
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1 || true
# A crash ends the process with its backtrace instead of waiting on a dialog nobody answers.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
wineserver -w
