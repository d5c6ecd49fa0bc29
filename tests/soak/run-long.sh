#!/usr/bin/env bash
# The long forms of the kill test and the soak player, on the optimised build:
#   tests/soak/run-long.sh [SEED]
# KILLS, YEARS and DAYS_PER_CAMPAIGN override their defaults (500 kills, 600 soak years, two
# years in each campaign before the player turns to the next).
set -euo pipefail
cd "$(dirname "$0")/../.."
seed="${1:-1}"
cmake --preset release > /dev/null
cmake --build --preset release -j 4 --target nilecrest-soak
soak=build/release/tests/soak/nilecrest-soak
"$soak" kill --kills "${KILLS:-500}" --seed "$seed"
"$soak" play --years "${YEARS:-600}" --seed "$seed" --days-per-campaign "${DAYS_PER_CAMPAIGN:-720}"
