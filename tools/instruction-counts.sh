#!/usr/bin/env bash
# The instruction-count guard: the counted stretches of the hot-path benchmarks (the
# BM_Counted* of caelix_bench: apparent places, single bodies, a star frame, planner nights;
# one iteration each) run once under valgrind's callgrind, and each count is set against the
# one stored in bench/instruction_counts.txt. A count more than 10% above its stored one fails.
# Counts do not depend on the machine's load; they change with the code and the compiler.
# Usage: tools/instruction-counts.sh [--renew]
#   --renew  writes the counts measured now into bench/instruction_counts.txt (commit it with
#            the change that made a path faster or that accepts a cost).
# Needs: tools/build.sh bench (build/tools) and the tools tree's data (build/tools).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
stored=$root/bench/instruction_counts.txt
renew=0
case "${1:-}" in
  --renew) renew=1 ;;
  "") ;;
  *) echo "usage: $0 [--renew]" >&2; exit 2 ;;
esac
command -v valgrind >/dev/null 2>&1 || {
  echo "instruction counts: valgrind is missing (Debian package valgrind; tools/install-deps.sh installs it)" >&2
  exit 1
}
bench=$out/tools/bench/caelix_bench
[ -x "$bench" ] || { echo "instruction counts: no $bench (bash tools/build.sh bench)" >&2; exit 1; }
export CAELIX_PLANETS=${CAELIX_PLANETS:-$out/tools/data/Planets}
[ -f "$CAELIX_PLANETS" ] || { echo "instruction counts: no Planets file at $CAELIX_PLANETS" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! valgrind --tool=callgrind --callgrind-out-file="$tmp/counts.out" \
       "$bench" --benchmark_filter='^BM_Counted' >"$tmp/bench.log" 2>"$tmp/valgrind.log"; then
  echo "instruction counts: the benchmarks failed under callgrind" >&2
  tail -20 "$tmp/bench.log" "$tmp/valgrind.log" >&2
  exit 1
fi
python3 - "$tmp" "$stored" "$renew" <<'PY'
import glob, re, sys
tmp, stored_path, renew = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
limit = 1.10
measured = {}
for path in sorted(glob.glob(f"{tmp}/counts.out.*")):
    name = count = None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("desc: Trigger: Client Request: "):
                name = line[len("desc: Trigger: Client Request: "):].strip()
            elif line.startswith("summary: ") or (count is None and line.startswith("totals: ")):
                count = int(line.split()[1])
    if name and count is not None:
        measured[name] = count
if not measured:
    sys.exit("instruction counts: no counted stretch was written (is the bench built with valgrind's callgrind.h?)")
if renew:
    with open(stored_path, "w") as f:
        f.write("# Instructions of each counted benchmark stretch under callgrind; renewed by\n")
        f.write("# bash tools/instruction-counts.sh --renew. A count 10% above its line fails the guard.\n")
        for name in sorted(measured):
            f.write(f"{measured[name]}\t{name}\n")
    for name in sorted(measured):
        print(f"{measured[name]:>14,}  {name}")
    print(f"instruction counts: {len(measured)} stored in {stored_path}")
    sys.exit(0)
stored = {}
try:
    for line in open(stored_path):
        if line.strip() and not line.startswith("#"):
            count, name = line.rstrip("\n").split("\t", 1)
            stored[name] = int(count)
except FileNotFoundError:
    sys.exit(f"instruction counts: no {stored_path} (bash tools/instruction-counts.sh --renew)")
failed = []
for name in sorted(set(stored) | set(measured)):
    if name not in measured:
        failed.append(f"{name}: stored but not measured")
        continue
    if name not in stored:
        failed.append(f"{name}: measured {measured[name]:,} but not stored")
        continue
    ratio = measured[name] / stored[name]
    print(f"{measured[name]:>14,}  {ratio:6.3f} of stored  {name}")
    if ratio > limit:
        failed.append(f"{name}: {measured[name]:,} instructions, {ratio:.3f} times the stored {stored[name]:,}")
for line in failed:
    print(f"FAILED instruction count: {line}")
if failed:
    print("(a cost accepted on purpose: bash tools/instruction-counts.sh --renew, and commit the counts)")
sys.exit(1 if failed else 0)
PY
