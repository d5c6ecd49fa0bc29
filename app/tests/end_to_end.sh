#!/usr/bin/env bash
# The game in a real window under Xvfb: buildings placed with the pointer, days passing, and a
# screenshot that shows the top bar, the ground and a building; the world map opened, a city
# selected on it and the city shown again.
source "$(dirname "$0")/window_session.sh"
past_tutorial=(--script "$(dirname "$0")/views/past_tutorial.nc")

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
open_game --data-dir "$work/data" "${past_tutorial[@]}" --size 1280x720 --screenshot "$work/city.png" --frames 840
click 31 687      # the build button opens the building menu
click 148 487     # its "Housing" tab
hut               # the menu comes back after each placement
xdotool mousemove --window "$win" 900 300; wait_frames 6
xdotool mousedown 1; wait_frames 6
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $((900 - step * 25)) 300; wait_frames 3
done
xdotool mouseup 1; wait_frames 15
hut
close_game
"$check" "$work/city.png" 640 360

# 3. The world map with the pointer: its corner button opens it, a tap selects Gebtu (icon 2,
# drawn at 593, 573 in a 1280x720 window), the other corner button returns to the city. The first
# play stops on the open map, the second back in the city; each checks the state after its last
# frame and its screenshot.
cat >"$work/world_open.nc" <<'SCRIPT'
expect /world/worldOpen true
expect /world/currentCityIndex 2
expect /world/icons/2/selectionRingShown true
expect /world/icons/0/selectionRingShown false
expect /ui/panels/worldMap/overlaysShown true
dump /audio/played
SCRIPT
cat >"$work/world_closed.nc" <<'SCRIPT'
expect /world/worldOpen false
expect /world/currentCityIndex 2
expect /ui/panels/worldMap/backdropShown false
expect /ui/panels/worldMap/mapShown false
expect /ui/panels/worldMap/worldButtonShown true
SCRIPT
world_click() { click "$1" "$2"; wait_frames 18; }  # past the fade and the open-close guard
open_game --data-dir "$work/data-world-open" "${past_tutorial[@]}" --size 1280x720 --screenshot "$work/world_open.png" \
    --frames 240 --check "$work/world_open.nc"
world_click 100 684  # the world map's corner button, beside the build button
world_click 593 573  # Gebtu
close_game
grep -q '"playCitySelection"' "$work/game.log" || {
    echo "no city-selection sound was played:"; cat "$work/game.log"; exit 1; }
"$check" --world "$work/world_open.png" 593 573
open_game --data-dir "$work/data-world-closed" "${past_tutorial[@]}" --size 1280x720 \
    --screenshot "$work/world_closed.png" --frames 300 --check "$work/world_closed.nc"
world_click 100 684
world_click 593 573
world_click 36 684   # back to the city
close_game
"$check" --city "$work/world_closed.png"
