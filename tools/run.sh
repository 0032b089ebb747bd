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
  # A new wine prefix is made beside the build, which it does not need: wineboot spends much
  # of its quarter minute waiting, and the configuring it meets first keeps a core free. A
  # making that was cut short (its mark is left) is thrown away and made again.
  prefix=$out/win/wineprefix prefix_job=
  [ ! -e "$prefix.making" ] || rm -rf "$prefix" "$prefix.making"
  if [ ! -f "$prefix/system.reg" ]; then
    echo "run: preparing the wine prefix $prefix beside the build (first start only)"
    mkdir -p "$out/win" && touch "$prefix.making"
    { started=$SECONDS rc=0
      bash "$root/tools/wine-session.sh" "$prefix" true </dev/null >"$prefix.log" 2>&1 || rc=$?
      echo "$((SECONDS - started))" >"$prefix.making"
      exit "$rc"; } &
    prefix_job=$!
  fi
  built=0
  bash "$root/tools/build.sh" program || built=$?
  if [ -n "$prefix_job" ]; then
    if wait "$prefix_job"; then
      echo "run: (the wine prefix took $(cat "$prefix.making") s, beside the build)"
    else
      # The start below makes it again, the usual way.
      echo "run: the wine prefix failed (see $prefix.log); it is made again at the start" >&2
      rm -rf "$prefix"
    fi
    rm -f "$prefix.making"
  fi
  [ "$built" -eq 0 ] || exit "$built"
fi
exec bash "$root/tools/start.sh" "$@"
