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
  echo "run: checking the packages the build needs (tools/install-deps.sh build)"
  started=$SECONDS
  bash "$root/tools/install-deps.sh" build
  echo "run: (took $((SECONDS - started)) s)"
  # What only the start needs (wine, Xvfb, their fonts and codecs) installs beside the build,
  # after the build's own packages (one install at a time), and then a new wine prefix is made:
  # wineboot spends much of its quarter minute waiting, and the configuring it meets first keeps
  # a core free. Both run at the lowest priority: they have the whole build to finish in, and
  # the compilers keep the cores. A making that was cut short (its mark is left) is thrown away
  # and made again.
  prefix=$out/win/wineprefix deps_log=$out/win/install-start.log
  [ ! -e "$prefix.making" ] || rm -rf "$prefix" "$prefix.making"
  mkdir -p "$out/win"
  echo "run: checking the packages the start needs (tools/install-deps.sh start) beside the build"
  { started=$SECONDS
    if ! nice -n 19 bash "$root/tools/install-deps.sh" start --listed </dev/null >"$deps_log" 2>&1; then
      exit 1
    fi
    echo "run: (the packages the start needs took $((SECONDS - started)) s, beside the build)"
    [ ! -f "$prefix/system.reg" ] || exit 0
    echo "run: preparing the wine prefix $prefix beside the build (first start only)"
    touch "$prefix.making"
    started=$SECONDS
    if ! nice -n 19 bash "$root/tools/wine-session.sh" "$prefix" true </dev/null >"$prefix.log" 2>&1; then
      exit 2
    fi
    echo "run: (the wine prefix took $((SECONDS - started)) s, beside the build)"
    rm -f "$prefix.making"; } &
  beside=$!
  built=0
  bash "$root/tools/build.sh" program || built=$?
  beside_rc=0
  wait "$beside" || beside_rc=$?
  if [ "$beside_rc" -eq 1 ]; then
    # Without them the program cannot start: the command fails with apt's own words.
    echo "run: installing the packages the start needs failed:" >&2
    tail -n 20 "$deps_log" >&2
    [ "$built" -eq 0 ] || exit "$built"
    exit 1
  elif [ "$beside_rc" -ne 0 ]; then
    # The start below makes it again, the usual way.
    echo "run: the wine prefix failed (see $prefix.log); it is made again at the start" >&2
    rm -rf "$prefix" "$prefix.making"
  fi
  [ "$built" -eq 0 ] || exit "$built"
fi
exec bash "$root/tools/start.sh" "$@"
