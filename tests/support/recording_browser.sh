#!/bin/sh
# Stands in for the user's web browser in the browser tests under wine (named by the
# prefix's WineBrowser "Browsers" value): notes each address it is given, one a line, in
# the file beside itself (the launcher does not pass the tests' environment on).
printf '%s\n' "$1" >> "$(dirname "$0")/recording-browser.txt"
