#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test:
# host tests (ASan/UBSan), bounded libFuzzer runs, then the win tests under wine in Xvfb.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
fuzz_seconds=${CAELIX_FUZZ_SECONDS:-20}
jobs=${CAELIX_JOBS:-$(nproc)}
bash "$root/tools/install-deps.sh" || exit 1
passed=0; failed=0; suites_failed=0
count() { if [ "$1" -ne 0 ]; then suites_failed=$((suites_failed+1)); fi; }
# Adds the test cases of a ctest run (GoogleTest's own summary lines) to the totals.
tally() {
  local log="$1/Testing/Temporary/LastTest.log" p f
  [ -f "$log" ] || return 0
  p=$(grep -aoE '\[  PASSED  \] [0-9]+ test' "$log" | grep -oE '[0-9]+' | awk '{s+=$1} END {print s+0}')
  f=$(grep -aoE '\[  FAILED  \] [0-9]+ test' "$log" | grep -oE '[0-9]+' | awk '{s+=$1} END {print s+0}')
  passed=$((passed + ${p:-0})); failed=$((failed + ${f:-0}))
}

# First the program, built exactly as the README's first command builds it (tools/run.sh), and
# started: on a clean clone this proves that command needs nothing built before it.
echo "== the program, built as bash tools/run.sh builds it"
bash "$root/tools/build.sh" program || exit 1
program_files() { (cd "$out/win/app" && find . -path ./wineprefix -prune -o -type f -printf '%P %s %T@\n' | sort); }
program_files >"$out/program-files.txt"
echo "-- the program starts, hands over and stops"
if bash "$root/tests/tools/start_script_test.sh" "$out/win/app"; then passed=$((passed+1)); else failed=$((failed+1)); suites_failed=$((suites_failed+1)); fi

echo "== libraries: each declares what it includes, with no cycle and nothing upward"
if python3 "$root/tools/check-floors.py" --self-test && python3 "$root/tools/check-floors.py" "$root"; then passed=$((passed+1)); else failed=$((failed+1)); suites_failed=$((suites_failed+1)); fi

echo "== numbers: each message and command number is named once"
if python3 "$root/tools/check-numbers.py" --self-test && python3 "$root/tools/check-numbers.py" "$root"; then
  passed=$((passed+1)); else failed=$((failed+1)); suites_failed=$((suites_failed+1)); fi

echo "== docs: every link, path, target and setting the README and docs name exists"
if python3 "$root/tools/check-docs.py" --self-test && python3 "$root/tools/check-docs.py" "$root"; then
  passed=$((passed+1)); else failed=$((failed+1)); suites_failed=$((suites_failed+1)); fi

echo "== host build and tests"
bash "$root/tools/build.sh" host || exit 1
(cd "$out/host" && ctest -j "$jobs" --output-on-failure); count $?; tally "$out/host"

echo "== instruction counts of the hot paths (callgrind, against bench/instruction_counts.txt)"
bash "$root/tools/build.sh" bench || exit 1
if bash "$root/tools/instruction-counts.sh"; then passed=$((passed+1)); else failed=$((failed+1)); suites_failed=$((suites_failed+1)); fi

echo "== fuzz targets (${fuzz_seconds}s each, $jobs at a time)"
bash "$root/tools/build.sh" fuzz || exit 1
# Each target runs for its time bound in the background; its exit status lands in a file.
fuzz_one() {
  local f="$1" name corpus seeds
  name=$(basename "$f")
  corpus="$out/fuzz/corpus/$name"; mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/${name%_fuzz}"
  "$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" \
    $( [ -d "$seeds" ] && echo "$seeds" ) >"$out/fuzz/$name.log" 2>&1
  echo $? >"$out/fuzz/$name.status"
}
fuzzers=()
for f in "$out"/fuzz/tests/fuzz/*_fuzz; do
  [ -x "$f" ] || continue
  fuzzers+=("$f")
  rm -f "$out/fuzz/$(basename "$f").status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  fuzz_one "$f" &
done
wait
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  echo "-- $name"
  if [ "$(cat "$out/fuzz/$name.status" 2>/dev/null)" = 0 ]; then
    passed=$((passed+1))
  else
    tail -40 "$out/fuzz/$name.log"; failed=$((failed+1)); suites_failed=$((suites_failed+1))
  fi
done

echo "== win build and tests (wine)"
bash "$root/tools/build.sh" win || exit 1
# The whole win build adds nothing to the program's folder and changes nothing in it: what it
# would add is a step the program build lacks.
echo "-- the program build made all of the program's folder"
if missing=$(diff <(program_files) "$out/program-files.txt"); then
  passed=$((passed+1))
else
  echo "FAILED: the program build (tools/build.sh program) leaves out or makes differently:"
  echo "$missing" | grep '^<' | head -40
  failed=$((failed+1)); suites_failed=$((suites_failed+1))
fi
# The desktop parts' prefixes are copies of the main one as it is made; a main prefix made
# afresh makes the model afresh.
export CAELIX_PREFIX_MODEL=$out/win/wineprefix-model
[ -f "$out/win/wineprefix/system.reg" ] || rm -rf "$CAELIX_PREFIX_MODEL"
# Two win tests a job: the desktop parts spend much of their run waiting on the program's
# timers and on the wine server, and one a job leaves the cores a third idle.
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" \
  bash -c "cd '$out/win' && ctest -j '$((jobs * 2))' --output-on-failure"; count $?; tally "$out/win"

# The failed test cases and their first failure lines, last, where a shortened log still
# shows them.
failures() {
  local log="$1/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || return 0
  grep -aE '^\[  FAILED  \] [A-Za-z0-9_/]+\.[A-Za-z0-9_/]+' "$log" | sed 's/ (.*//' | sort -u
  awk '/: Failure\r?$/ {n = 6} n > 0 {print; n--}' "$log" | head -60
}
if [ "$failed" -gt 0 ] || [ "$suites_failed" -gt 0 ]; then
  echo "== failed"
  failures "$out/host"; failures "$out/win"
fi

# Test cases of both builds plus one per fuzz target and one each for the floor and number
# checks and the instruction counts; a suite that crashed counts as failed.
[ "$suites_failed" -gt 0 ] && [ "$failed" -eq 0 ] && failed=$suites_failed
echo "tests: $passed passed, $failed failed"
[ "$suites_failed" -eq 0 ]
