#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
# The window arrives with the front end; until then the headless driver is the way to play.
exec ./build/release/tools/headless/nilecrest-headless --help "$@"
