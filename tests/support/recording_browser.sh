#!/bin/sh
# Stands in for the user's web browser in the browser tests under wine (named by the
# prefix's WineBrowser "Browsers" value): notes each address it is given, one a line.
[ -n "$CAELIX_BROWSER_RECORD" ] || exit 1
printf '%s\n' "$1" >> "$CAELIX_BROWSER_RECORD"
