#!/usr/bin/env bash
# One session: the graph engine's benchmarks of caelix_bench (build/tools, host Release) and
# npm astronomy-engine 2.1.19 under node computing the same altitudes; prints microseconds
# per body-instant of a full recomputation and the ratio, and the cost of a 1 % slide.
# Needs build/tools (tools/build.sh bench), the "Planets" file of the tools tree (or
# $CAELIX_PLANETS), node and npm. Nothing here is part of the build or of CI.
set -euo pipefail
source "$(dirname "$0")/peer_session.sh"
"$bench" --benchmark_filter='BM_Graph' --benchmark_repetitions="$reps" --benchmark_format=json >"$out/caelix.json"
node "$root/bench/graph_altitudes_bench.js" "$work/package" "$reps" >"$out/node.json"

python3 - "$out/caelix.json" "$out/node.json" <<'PY'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
node = json.load(open(sys.argv[2]))
rate, per_pass, time_unit = {}, {}, {}
for r in runs:
    if r.get("run_type") != "iteration": continue
    name = r["run_name"].replace("/real_time", "")
    rate.setdefault(name, []).append(r["body-instants/s"])
    per_pass.setdefault(name, []).append((r["real_time"], r["time_unit"], r["samples/pass"]))
for span in (2, 365250):
    full = "BM_GraphFullRecompute/%d" % span
    slide = "BM_GraphSlide/%d" % span
    ours = 1e6 / statistics.median(rate[full])
    peer = statistics.median(node["span_%d" % span])
    print("span %6d d: full recomputation %.2f us per body-instant, astronomy-engine %.2f, ratio %.2f"
          % (span, ours, peer, ours / peer))
    t, unit, samples = sorted(per_pass[slide])[len(per_pass[slide]) // 2]
    print("              1 %% slide: %.1f %s per frame, %.1f samples recomputed, %.0f samples/s"
          % (t, unit, samples, statistics.median(rate[slide]) / 12.0))
PY
