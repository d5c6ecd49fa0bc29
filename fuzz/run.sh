#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzzer from its seeds: the committed ones in
# fuzz/corpus/<fuzzer>/ and the game's own files of its kind. The short run (what ./test.sh does)
# gives each fuzzer a few seconds and keeps nothing; --long gives each ten minutes and keeps what
# it learns in build/fuzz/corpus/<fuzzer>/ for the next long run. A crash, a hang or a sanitizer
# report fails the run and leaves the input in build/fuzz/artifacts/<fuzzer>/.
# usage: fuzz/run.sh [--long] [--seconds N]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=20
long=false
while [ $# -gt 0 ]; do
    case $1 in
    --long) long=true seconds=600 ;;
    --seconds) seconds=$2 && shift ;;
    *) echo "usage: fuzz/run.sh [--long] [--seconds N]" >&2 && exit 2 ;;
    esac
    shift
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=$root/build/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game's own inputs of each fuzzer's kind, linked into one folder, since libFuzzer reads
# seeds from folders only.
own_seeds() {
    local folder=$work/own/$1
    mkdir -p "$folder"
    case $1 in
    json_asset_fuzz) ln -s "$root"/assets/cities/*.json "$root"/assets/buildings.json "$folder" ;;
    png_decode_fuzz) ln -s "$root"/assets/city\ maps/*.png "$folder" ;;
    headless_script_fuzz) ln -s "$root"/tests/scenarios/*.nc "$root"/examples/*.nc "$folder" ;;
    # The kept saves of every format version reach the upgrade steps.
    save_document_fuzz) ln -s "$root"/tests/data/save_format_*.sav "$folder" ;;
    esac
    echo "$folder"
}

fuzz_one() {
    local name=$1 corpus
    if $long; then
        corpus=$build/corpus/$name
    else
        corpus=$work/corpus/$name
    fi
    mkdir -p "$corpus" "$build/artifacts/$name"
    local seeds=("$(own_seeds "$name")")
    [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
    # libFuzzer adds what it finds to the first folder only, so the committed seeds stay as
    # they are.
    local status=0
    "$build/fuzz/$name" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=25 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name/" \
        >"$work/$name.log" 2>&1 || status=$?
    echo "$status" >"$work/$name.status"
}

fuzzers=()
for program in "$build"/fuzz/*_fuzz; do
    fuzzers+=("$(basename "$program")")
done

# As many fuzzers at a time as there are cores; each runs in one process.
for name in "${fuzzers[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n
    done
    fuzz_one "$name" &
done
wait
failed=()
for name in "${fuzzers[@]}"; do
    [ "$(cat "$work/$name.status")" = 0 ] || failed+=("$name")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "$name: ${runs:-no} executions in ${seconds} s"
done

if [ ${#failed[@]} -gt 0 ]; then
    for name in "${failed[@]}"; do
        echo "--- $name failed:"
        grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse|INITED)' "$work/$name.log" | tail -40
    done
    echo "Inputs that failed are in build/fuzz/artifacts/; rerun one with" \
        "build/fuzz/fuzz/<fuzzer> <input>." >&2
    exit 1
fi
