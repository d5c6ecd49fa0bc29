#!/usr/bin/env bash
# The game in a real window under Xvfb: buildings placed with the pointer, days passing, and a
# screenshot that shows the top bar, the ground and a building; the world map opened, a city
# selected on it and the city shown again. Exit 77 (skipped) only when no X
# server can be started at all.
set -euo pipefail
game=$1
check=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
export XDG_CACHE_HOME="$work/cache"  # Mesa's shader cache stays out of the home folder
export SDL_AUDIODRIVER=dummy

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "skipped: xvfb-run or xdotool is not installed"
    exit 77
fi
if ! xvfb-run -a -s "-screen 0 1280x720x24" true 2>"$work/xvfb.log"; then
    echo "skipped: no X server can be started"; cat "$work/xvfb.log"
    exit 77
fi

# 1. The script mode runs driver commands inside the game before its first frame.
cat >"$work/script.nc" <<'SCRIPT'
call InventoryScript.changeTreasury 50 true
expect /save/items/treasury 330
SCRIPT
xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --data-dir "$work/data-script" --script "$work/script.nc" \
    --screenshot "$work/script.png" --frames 2
test -s "$work/script.png"

# 2. Real input: a hut chosen in the building menu, a confirm, a drag of the map, another hut.
cat >"$work/play.sh" <<'PLAY'
set -euo pipefail
"$GAME" --data-dir "$WORK/data" --size 1280x720 --screenshot "$WORK/city.png" --frames 840 \
    >"$WORK/game.log" 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Nilecrest$' | head -1)
sleep 1.5
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.3; xdotool click 1; sleep 0.6; }
hut() {
    click 148 532 # "Hut"
    click 965 679 # build
    click 636 674 # confirm
}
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
wait "$pid"
PLAY
GAME="$game" WORK="$work" xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/play.sh" || {
    echo "the game failed:"; cat "$work/game.log"; exit 1; }
"$check" city "$work/city.png" 640 360

# 3. The world map with the pointer: the corner button opens it, a tap selects Gebtu (icon 2,
# drawn at 593, 573 in a 1280x720 window), the other corner button returns to the city. The
# first run stops on the open map, the second back in the city; each checks the state after its
# last frame and its screenshot.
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
cat >"$work/world.sh" <<'PLAY'
set -euo pipefail
"$GAME" --data-dir "$WORK/data-$RUN" --size 1280x720 --screenshot "$WORK/$RUN.png" \
    --frames "$FRAMES" --end-script "$WORK/$RUN.nc" >"$WORK/$RUN.log" 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Nilecrest$' | head -1)
sleep 1.5
click() { xdotool mousemove --window "$win" "$1" "$2"; sleep 0.3; xdotool click 1; sleep 1.2; }
click 100 684     # the world map's corner button, beside the build button
click 593 573     # Gebtu
if [ "$RUN" = world_closed ]; then
    click 36 684  # back to the city
fi
wait "$pid"
PLAY
for run in world_open world_closed; do
    frames=$([ "$run" = world_open ] && echo 240 || echo 300)
    GAME="$game" WORK="$work" RUN="$run" FRAMES="$frames" \
        xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/world.sh" || {
        echo "the game failed ($run):"; cat "$work/$run.log"; exit 1; }
done
grep -q '"playCitySelection"' "$work/world_open.log" || {
    echo "no city-selection sound was played:"; cat "$work/world_open.log"; exit 1; }
"$check" world "$work/world_open.png" 593 573
"$check" city "$work/world_closed.png"
