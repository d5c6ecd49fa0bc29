#!/usr/bin/env bash
# Counts the instructions of one save document of the grown city (bench/save_bench.cpp) with
# callgrind: the whole write, check included, and the check pass alone, each collected only
# inside the function named and each in one iteration of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target save_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
count() {
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect="$2" build/release/bench/save_bench --benchmark_filter="^$1\$" \
        --benchmark_min_time=0.000000001 >/dev/null 2>&1
    printf '%-22s %s\n' "$1" "$(callgrind_annotate "$out" 2>/dev/null | grep -m1 'PROGRAM TOTALS')"
}
count BM_WriteSaveDocument 'nc::writeSaveDocument(*'
count BM_CheckSaveData 'nc::checkSaveData[abi:cxx11](*'
