#!/usr/bin/env bash
# Makes the played seeds of fuzz/corpus/ anew: every scenario and example script, and a short
# game with a built city, play through the headless driver, and the saves and settings files they
# leave become seeds. Run it after a change to the save or settings format, with a built driver.
# usage: fuzz/make-corpus.sh [DRIVER]   (default: the debug build's nilecrest-headless)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
driver=$(realpath "${1:-build/debug/tools/headless/nilecrest-headless}")
saves=$root/fuzz/corpus/save_document_fuzz
settings=$root/fuzz/corpus/settings_file_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays the script on standard input in a data folder of that name and keeps what it left there.
play() {
    local name=$1
    # A relative data folder keeps this machine's paths out of the settings file.
    mkdir "$name"
    "$driver" --data-dir "$name" - >/dev/null
    cp "$name/settings.json" "$settings/$name.json"
    local save sum seed document content
    for save in "$name"/*.sav; do
        sum=$(md5sum <"$save")
        grep -qxF "$sum" seen 2>/dev/null && continue
        echo "$sum" >>seen
        seed=$saves/$name-$(basename "${save// /-}" .sav)
        cp "$save" "$seed.sav"
        # The save fuzzer gives an input that starts with 'C' a matching checksum, so the same
        # save as 'C' and its content lets mutations reach the fields.
        document=$(<"$save")
        content=${document#*\"content\":}
        printf 'C%s' "${content%\}}" >"$seed.content"
    done
}

rm -rf "$saves" "$settings"
mkdir -p "$saves" "$settings"
cd "$work"
for script in "$root"/tests/scenarios/*.nc "$root"/examples/*.nc; do
    play "$(basename "$script" .nc)" <"$script"
done
# The scripts above leave no save with buildings in it.
play built-abdju <<'EOF'
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 600 true
place "Hut" 44 28
place "Hut" 46 28
place "Market" 48 28
place "Well" 52 29
place "Grain farm" 45 35
tick 95
call GlobalScript.save 0
EOF
