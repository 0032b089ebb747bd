#!/usr/bin/env bash
# Installs what is missing, builds what the program needs (the program, its resource file and
# data files and the tools tree that makes them; no test suite) and starts it under wine
# (tools/start.sh), on $DISPLAY or on an Xvfb display of its own. While it runs:
#   bash tools/run.sh [--edition NAME] [FILE]   starts the edition NAME (ferrow, tavisk, orlin,
#                                   zentor or nembra), passed on to the program as /edition:NAME;
#   bash tools/run.sh [FILE] [/p]   hands the arguments to the running program and ends (0);
#   bash tools/run.sh --stop [--discard]   asks it to quit, as its own Quit does (see
#                                   tools/start.sh: a program that asks whether to save is left
#                                   running, unless --discard ends it and loses the changes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
# A running program is neither rebuilt under its feet nor waited for.
if [ "${1:-}" != "--stop" ] && ! bash "$root/tools/start.sh" --running; then
  echo "run: checking the packages the build needs (tools/install-deps.sh)"
  started=$SECONDS
  bash "$root/tools/install-deps.sh" program
  echo "run: (took $((SECONDS - started)) s)"
  bash "$root/tools/build.sh" program
fi
exec bash "$root/tools/start.sh" "$@"
