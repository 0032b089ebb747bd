#!/usr/bin/env bash
# One session: the ephemeris benchmarks of caelix_bench (build/tools, host Release), the
# ERFA pipeline inside it, and npm astronomy-engine 2.1.19 under node; prints microseconds
# per body-instant and the ratios. Needs build/tools (tools/build.sh bench), the "Planets"
# file of the tools tree (or $CAELIX_PLANETS), node and npm. Nothing here is part of the
# build or of CI.
set -euo pipefail
source "$(dirname "$0")/peer_session.sh"
"$bench" --benchmark_filter='^BM_(ApparentPlaces|ObserverEarth|OneBodyWithEarth|ErfaPipeline|SeriesTerms)/' \
  --benchmark_repetitions="$reps" --benchmark_format=json >"$out/caelix.json"
node "$root/bench/astronomy_engine_bench.js" "$work/package" "$reps" >"$out/node.json"

python3 - "$out/caelix.json" "$out/node.json" <<'PY'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
node = json.load(open(sys.argv[2]))["us_per_body_instant"]
per = {}
for r in runs:
    if r.get("run_type") != "iteration": continue
    value = r.get("us_per_body_instant", r.get("ns_per_term"))
    per.setdefault(r["run_name"], []).append(value * 1e6)
med = {k: statistics.median(v) for k, v in per.items()}
js = statistics.median(node)
erfa = med.get("BM_ErfaPipeline/1")
levels = {0: '4600"', 1: '1012"', 2: '222"', 3: '48"', 4: 'complete'}
print(f"{'run':34s} {'us/body-instant':>16s} {'vs JS':>8s} {'vs ERFA':>8s}")
def row(name, value):
    e = f"{value / erfa:8.2f}" if erfa else "     n/a"
    print(f"{name:34s} {value:16.2f} {value / js:8.2f} {e}")
for level in range(5):
    key = f"BM_ApparentPlaces/{level}"
    if key in med: row(f"ours {levels[level]}", med[key])
alone = json.load(open(sys.argv[2])).get("alone", {})
if "BM_ObserverEarth/4" in med:
    earth = med["BM_ObserverEarth/4"]
    row("ours: observer's Earth alone", earth)
    names = {5: "Moon", 2: "Mercury", 3: "Venus", 6: "Mars", 9: "Jupiter", 17: "Saturn", 28: "Uranus", 34: "Neptune", 37: "Pluto"}
    for code, name in names.items():
        key = f"BM_OneBodyWithEarth/{code}"
        if key in med: row(f"ours: {name} (beyond the Earth)", med[key] - earth)
    # Each body asked alone with its observer's Earth, µs per instant, beside the peer's cost
    # for the same body alone (its rotation to the date included), without and with aberration.
    print(f"\n{'body asked alone':14s} {'ours us':>9s} {'peer us':>9s} {'peer+aberr':>11s} {'ratio':>7s} {'ratio+ab':>9s}")
    for code, name in {1: "Sun", **names}.items():
        ours = earth if code == 1 else med.get(f"BM_OneBodyWithEarth/{code}")
        peer = alone.get(name)
        if ours is None or not peer: continue
        plain, aberr = statistics.median(peer["plain"]), statistics.median(peer["aberration"])
        print(f"{name:14s} {ours:9.2f} {plain:9.2f} {aberr:11.2f} {ours / plain:7.2f} {ours / aberr:9.2f}")
    print()
if erfa: row("ERFA, pnm80 per instant", erfa)
if "BM_ErfaPipeline/0" in med: row("ERFA, J2000 only", med["BM_ErfaPipeline/0"])
row("astronomy-engine 2.1.19 (node)", js)
if "BM_SeriesTerms/0" in med and "BM_SeriesTerms/1" in med:
    plain, vector = med["BM_SeriesTerms/0"], med["BM_SeriesTerms/1"]
    print(f"series terms, ns per term: library cosine {plain * 1e3:.2f}, vector cosine {vector * 1e3:.2f}, "
          f"{plain / vector:.1f} times faster")
PY
