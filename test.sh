#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug --parallel "$(nproc)"
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, which stop at a memory
# fault or undefined behaviour that the debug build lets pass.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan --parallel "$(nproc)"
# Every fuzzer builds with clang and runs a few seconds from its seeds.
fuzz/run.sh
# The optimised build is what ./run.sh and the benchmarks use: it must build too.
cmake --preset release
cmake --build --preset release
