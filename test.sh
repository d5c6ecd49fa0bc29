#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug --parallel "$(nproc)"
# The optimised build is what ./run.sh and the benchmarks use: it must build too.
cmake --preset release
cmake --build --preset release
