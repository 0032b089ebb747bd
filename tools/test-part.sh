#!/usr/bin/env bash
# Runs one part of the tests under a deadline of its own, set below ctest's timeout of the
# part, and says which test it was in when it did not end: out of time, hung or died. The test
# program names its running test in NAME_FILE (relative: beside the part, also under wine) and
# removes it when its tests end, so a part that ends prints nothing more.
# Usage: tools/test-part.sh SECONDS NAME_FILE command...
set -u
seconds=$1 file=$2
shift 2
rm -f -- "$file"
rc=0
CAELIX_RUNNING_TEST_FILE=$file timeout --kill-after=15 "$seconds" "$@" || rc=$?
if [ -e "$file" ]; then
  running=$(head -c 300 -- "$file" | tr -d '\r\n')
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "test-part: still running after ${seconds} s, in ${running:-a test that named nothing}" >&2
  else
    echo "test-part: the tests ended (status $rc) inside ${running:-a test that named nothing}" >&2
  fi
  rm -f -- "$file"
  [ "$rc" -eq 0 ] && rc=1
fi
exit "$rc"
