#!/usr/bin/env bash
# The map painter played with the real pointer and keys: water painted on one tile of a copy of
# Zawty's map and saved. The game, the map maker and a work folder.
source "$(dirname "$0")/window_session.sh"
mapmaker=$2
assets="$work/assets"
mkdir -p "$assets"
cp -r "$(dirname "$0")/../../assets/map sources" "$(dirname "$0")/../../assets/city maps" \
    "$(dirname "$0")/../../assets/cities" "$assets/"
before=$(sed -n 37p "$assets/map sources/Zawty.txt")

NILECREST_ASSETS_DIR="$assets" "$game" --map-editor Zawty --frames 240 --frame-file "$work/frame" \
    >"$work/game.log" 2>&1 &
game_pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Nilecrest map painter: Zawty$' | head -1)
wait_frames 60
xdotool key --window "$win" F2
# Tile (20, 30): the view of 9 pixels a tile looks down on (50, 50) at the middle of the window
# beside the panel, (808, 360).
click 543 185
click 200 300  # on the panel: paints nothing and says nothing
click 105 440  # Save
wait_frames 18
close_game

grep -q "set x20 z30 as water" "$work/game.log" || { echo "no tile painted:"; cat "$work/game.log"; exit 1; }
! grep -q "Hit nothing" "$work/game.log" || { echo "the panel was painted through"; exit 1; }
grep -q "Saved the map of Zawty" "$work/game.log" || { echo "not saved:"; cat "$work/game.log"; exit 1; }
after=$(sed -n 37p "$assets/map sources/Zawty.txt")
[ "${after:20:1}" = "~" ] || { echo "the source's tile (20, 30) is '${after:20:1}'"; exit 1; }
[ "${before:0:20}${before:21}" = "${after:0:20}${after:21}" ] || { echo "more of row 30 changed"; exit 1; }
# The source, the map picture and the scene agree, as the maker makes them.
"$mapmaker" --check "$assets" "$assets/map sources/Zawty.txt"
