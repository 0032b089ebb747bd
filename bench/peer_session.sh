# Sourced by the comparison scripts: the benchmark binary, the "Planets" file and npm
# astronomy-engine 2.1.19 unpacked beside the benchmarks; $out is a scratch folder.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
reps="${CAELIX_BENCH_REPS:-3}"
work="$root/build/tools/astronomy-engine"
bench="$root/build/tools/bench/caelix_bench"
export CAELIX_PLANETS="${CAELIX_PLANETS:-$root/build/tools/data/Planets}"
[[ -x "$bench" ]] || { echo "build the benchmarks first: bash tools/build.sh bench" >&2; exit 1; }
[[ -f "$CAELIX_PLANETS" ]] || { echo "no Planets file at $CAELIX_PLANETS" >&2; exit 1; }

if [[ ! -f "$work/package/astronomy.js" ]]; then
  mkdir -p "$work"
  (cd "$work" && npm pack --silent astronomy-engine@2.1.19 >/dev/null && tar xzf astronomy-engine-2.1.19.tgz)
fi
grep -q '"version": "2.1.19"' "$work/package/package.json" || { echo "astronomy-engine is not 2.1.19" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
