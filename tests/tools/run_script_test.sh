#!/usr/bin/env bash
# The first command's installs on a machine that lacks every package, with apt, the build, the
# wine prefix and the start faked: the build's packages come first and the lists are fetched
# once; the start's install beside the build ends the command with apt's message when it fails,
# keeping a failed build's own status; a failed wine prefix is only made again at the start.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/bin"
cp "$root/tools/run.sh" "$root/tools/install-deps.sh" "$work/tools/"
fake() { printf '#!/bin/sh\n%s\n' "$2" >"$1"; chmod +x "$1"; }
# Nothing is installed; apt notes each call, and fails the install of xvfb when told to.
fake "$work/bin/dpkg-query" 'echo "unknown ok not-installed"'
fake "$work/bin/apt-get" 'echo "apt-get $*" >>"$CALLS"
case " $* " in *" install "*" xvfb "*) [ -z "$FAIL_START" ] || { echo "E: Unable to locate package xvfb" >&2; exit 100; };; esac'
fake "$work/tools/build.sh" 'echo "build" >>"$CALLS"; exit "${BUILD_RC:-0}"'
fake "$work/tools/wine-session.sh" 'echo "prefix" >>"$CALLS"; exit "${PREFIX_RC:-0}"'
fake "$work/tools/start.sh" '[ "$1" = --running ] && exit 1; echo "start" >>"$CALLS"'

failures=0
# <what> <expected status> <words the output must hold> <calls, in order> <environment...>
check() {
  local what=$1 status=$2 words=$3 calls=$4; shift 4
  rm -rf "$work/build" "$work/calls"
  local rc=0
  env "$@" CALLS="$work/calls" PATH="$work/bin:$PATH" CAELIX_BUILD_DIR="$work/build" \
    bash "$work/tools/run.sh" >"$work/out" 2>&1 || rc=$?
  local got=
  # The build runs beside the start's install: its place among the calls is not fixed.
  grep -qx build "$work/calls" || got="no build"
  got=${got:-$(grep -vx build "$work/calls" | sed 's/^apt-get \([a-z]*\) .*/\1/' | paste -sd' ')}
  if [ "$rc" != "$status" ] || ! grep -qF "$words" "$work/out" || [ "$got" != "$calls" ]; then
    echo "FAILED: $what: status $rc (want $status), calls '$got' (want '$calls'), output:"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}
check "all well" 0 "the packages the start needs took" \
  "update install install prefix start" FAIL_START= BUILD_RC=0 PREFIX_RC=0
check "the start's packages fail" 1 "E: Unable to locate package xvfb" \
  "update install install" FAIL_START=1 BUILD_RC=0 PREFIX_RC=0
check "the start's packages and the build fail" 3 "E: Unable to locate package xvfb" \
  "update install install" FAIL_START=1 BUILD_RC=3 PREFIX_RC=0
check "the wine prefix fails" 0 "it is made again at the start" \
  "update install install prefix start" FAIL_START= BUILD_RC=0 PREFIX_RC=1
[ "$failures" -eq 0 ] && echo "run script: 4 cases passed"
exit "$failures"
