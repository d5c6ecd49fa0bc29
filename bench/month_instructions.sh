#!/usr/bin/env bash
# Counts the instructions of one simulated month of the grown Abdju city (its mid-month and
# month-roll saves included) with callgrind, collecting only inside playOneMonth.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target flow_bench >/dev/null
out=$(mktemp)
valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*playOneMonth*' \
    build/release/bench/flow_bench --benchmark_filter='BM_SimulatedMonthOnce' >/dev/null 2>&1
callgrind_annotate "$out" 2>/dev/null | grep -m1 'PROGRAM TOTALS'
rm -f "$out"
