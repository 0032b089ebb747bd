#!/usr/bin/env bash
# One session: the planner benchmarks of caelix_bench (build/tools, host Release) against npm
# astronomy-engine 2.1.19 under node: milliseconds per night of 2024 at Greenwich and per
# event search of 1900-2100, with the ratios. Needs build/tools (tools/build.sh bench), the
# tools tree's "Planets" file and event folder, node and npm. Nothing here is part of the
# build or of CI.
set -euo pipefail
source "$(dirname "$0")/peer_session.sh"
export CAELIX_EVENTS="${CAELIX_EVENTS:-$root/build/tools/data/Events}"
"$bench" --benchmark_filter='PlannerNights|EventSearch|LoadEventFolder' --benchmark_format=json >"$out/caelix.json"
node "$root/bench/planner_peer_bench.js" "$work/package" "$reps" >"$out/node.json"

python3 - "$out/caelix.json" "$out/node.json" <<'PY'
import json, statistics, sys
runs = [r for r in json.load(open(sys.argv[1]))["benchmarks"] if r.get("run_type") == "iteration"]
node = json.load(open(sys.argv[2]))
def ms(r):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r["time_unit"]]
    return r["real_time"] * scale
nights = [ms(r) / 365 for r in runs if r["run_name"].startswith("BM_PlannerNights")]
peer = statistics.median(node["ms_per_night"])
ours = statistics.median(nights)
print(f"{'run':30s} {'ours ms':>10s} {'peer ms':>10s} {'ratio':>7s}")
print(f"{'one night (Sun, dark, Moon)':30s} {ours:10.3f} {peer:10.3f} {ours / peer:7.2f}")
names = ["seasons", "phases", "eclipses", "oppositions", "elongations", "conjunctions"]
for r in runs:
    if r["run_name"].startswith("BM_EventSearch/"):
        name = names[int(r["run_name"].split("/")[1])]
        p = statistics.median(node["search_ms"][name]) if name in node["search_ms"] else None
        ratio = f"{ms(r) / p:7.2f}" if p else "    n/a"
        ptext = f"{p:10.1f}" if p else "       n/a"
        print(f"{'search ' + name + ' 1900-2100':30s} {ms(r):10.1f} {ptext} {ratio}")
    if r["run_name"].startswith("BM_LoadEventFolder"):
        print(f"{'loading the event folder':30s} {ms(r):10.2f} {'':>10s} {'':>7s}")
PY
