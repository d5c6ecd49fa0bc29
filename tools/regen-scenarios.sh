#!/usr/bin/env bash
# Rewrites the expectation of every scenario (or of the ones named) from what the driver prints
# now. Review the diff before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset debug --target nilecrest-headless >/dev/null
driver=build/debug/tools/headless/nilecrest-headless
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(tests/scenarios/*.nc)
for script in "${scripts[@]}"; do
    name=$(basename "$script" .nc)
    cmake -DDRIVER="$driver" -DSCRIPT="$script" -DEXPECTED="tests/scenarios/$name.expected" \
          -DWORK_DIR="build/debug/scenario-regen/$name" -DREGENERATE=ON \
          -P tests/scenarios/run_scenario.cmake
    echo "regenerated tests/scenarios/$name.expected"
done
