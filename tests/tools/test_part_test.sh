#!/usr/bin/env bash
# A test part under tools/test-part.sh: one that runs out of its time or dies names the test
# it was in and keeps its status; one that ends, passing or failing, prints nothing of its own.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
# <what> <deadline> <expected status> <words stderr must hold, or "" for none> <part's script>
check() {
  local what=$1 deadline=$2 status=$3 words=$4 part=$5
  local rc=0
  bash "$root/tools/test-part.sh" "$deadline" running.txt bash -c "$part" >out 2>err || rc=$?
  if [ "$rc" -ne "$status" ]; then echo "$what: status $rc, not $status"; failures=$((failures + 1)); fi
  if [ -z "$words" ] && [ -s err ]; then echo "$what: said $(cat err)"; failures=$((failures + 1)); fi
  if [ -n "$words" ] && ! grep -qF -- "$words" err; then
    echo "$what: did not say \"$words\" but: $(cat err)"; failures=$((failures + 1))
  fi
  if [ -e running.txt ]; then echo "$what: left its name file"; failures=$((failures + 1)); fi
}
named='printf "Suite.Second\r\n" >"$CAELIX_RUNNING_TEST_FILE"'
check "hung" 1 124 "still running after 1 s, in Suite.Second" "$named; sleep 30"
check "hung, deaf to the end" 1 137 "in Suite.Second" "trap '' TERM; $named; sleep 30"
check "died" 20 3 "ended (status 3) inside Suite.Second" "$named; exit 3"
check "passed" 20 0 "" "$named; rm \"\$CAELIX_RUNNING_TEST_FILE\"; echo fine"
check "failed" 20 1 "" "$named; rm \"\$CAELIX_RUNNING_TEST_FILE\"; exit 1"
[ "$failures" -eq 0 ] && echo "test-part: all cases pass"
exit "$failures"
