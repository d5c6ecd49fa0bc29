#!/usr/bin/env bash
# The game in a real window under Xvfb: buildings placed with the pointer, days passing, and a
# screenshot that shows the top bar, the ground and a building.
source "$(dirname "$0")/window_session.sh"

# 1. The script mode runs driver commands inside the game before its first frame.
cat >"$work/script.nc" <<'SCRIPT'
call InventoryScript.changeTreasury 50 true
expect /save/items/treasury 330
SCRIPT
"$game" --data-dir "$work/data-script" --script "$work/script.nc" \
    --screenshot "$work/script.png" --frames 2
test -s "$work/script.png"

# 2. Real input: a hut chosen in the building menu, a confirm, a drag of the map, another hut.
hut() {
    click 148 532 # "Hut"
    click 965 679 # build
    click 636 674 # confirm
}
open_game --data-dir "$work/data" --size 1280x720 --screenshot "$work/city.png" --frames 840
click 31 687      # the build button opens the building menu
click 148 487     # its "Housing" tab
hut               # the menu comes back after each placement
xdotool mousemove --window "$win" 900 300; sleep 0.2
xdotool mousedown 1; sleep 0.2
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $((900 - step * 25)) 300; sleep 0.1
done
xdotool mouseup 1; sleep 0.5
hut
close_game
"$check" "$work/city.png" 640 360
