#!/usr/bin/env bash
# Plays tests/data/fixture-city.nc and keeps its save as tests/data/save_format_<version>.sav,
# the fixture of the format this game writes now. A fixture once committed is never made
# again: it stands for the files that players of that version have.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset debug --target nilecrest-headless >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
build/debug/tools/headless/nilecrest-headless --data-dir "$folder" tests/data/fixture-city.nc
version=$(grep -o '"version":[0-9]*' "$folder/Abdju_0.sav" | head -1 | cut -d: -f2)
fixture=tests/data/save_format_$version.sav
if [ -e "$fixture" ]; then
    echo "$fixture exists already; the fixture of a format is never made again" >&2
    exit 1
fi
cp "$folder/Abdju_0.sav" "$fixture"
echo "wrote $fixture"
