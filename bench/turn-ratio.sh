#!/usr/bin/env bash
# The CPU of a whole turn at Expert against an earlier build's, as a ratio, both measured in one run.
# Usage: bench/turn-ratio.sh BUILD EARLIER_BUILD [rounds]; each build's bench/bench_engine is run in turn.
set -euo pipefail
new=$1/bench/bench_engine
old=$2/bench/bench_engine
rounds=${3:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Alternating rounds share the machine's other work alike.
for ((i = 0; i < rounds; i++)); do
  "$old" --benchmark_filter=WholeTurn --benchmark_format=json >"$out/old-$i.json" 2>/dev/null
  "$new" --benchmark_filter=WholeTurn --benchmark_format=json >"$out/new-$i.json" 2>/dev/null
done
python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
folder, rounds = sys.argv[1], int(sys.argv[2])
def medians(kind):
    runs = {}
    for i in range(rounds):
        for b in json.load(open(f"{folder}/{kind}-{i}.json"))["benchmarks"]:
            runs.setdefault(b["name"], []).append(b["cpu_time"])
    return {name: statistics.median(times) for name, times in runs.items()}
old, new = medians("old"), medians("new")
for name in sorted(new):
    print(f"{name}: {new[name]:.2f} us against {old[name]:.2f} us, ratio {new[name] / old[name]:.2f}")
PY
