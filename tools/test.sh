#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test:
# host tests (ASan/UBSan), bounded libFuzzer runs, then the win tests under wine in Xvfb.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
fuzz_seconds=${CAELIX_FUZZ_SECONDS:-20}
bash "$root/tools/install-deps.sh" || exit 1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/caelix-ccache}
passed=0; failed=0
count() { if [ "$1" -eq 0 ]; then passed=$((passed+1)); else failed=$((failed+1)); fi; }

echo "== host build and tests"
bash "$root/tools/build.sh" host || exit 1
(cd "$out/host" && ctest --output-on-failure); count $?

echo "== fuzz targets (${fuzz_seconds}s each)"
bash "$root/tools/build.sh" fuzz || exit 1
for f in "$out"/fuzz/tests/fuzz/*_fuzz; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$out/fuzz/corpus/$name"; mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/${name%_fuzz}"
  echo "-- $name"
  if "$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" \
       $( [ -d "$seeds" ] && echo "$seeds" ) >"$out/fuzz/$name.log" 2>&1; then
    count 0
  else
    tail -40 "$out/fuzz/$name.log"; count 1
  fi
done

echo "== win build and tests (wine)"
bash "$root/tools/build.sh" win || exit 1
bash "$root/tools/wine-session.sh" "$out/win/wineprefix" \
  bash -c "cd '$out/win' && ctest --output-on-failure"; count $?

echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
