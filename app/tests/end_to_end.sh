#!/usr/bin/env bash
# The game in a real window under Xvfb: buildings placed with the pointer, days passing, and a
# screenshot that shows the top bar, the ground and a building; then the menu screen chosen as
# the place the game starts, a campaign started from it, left and continued. Exit 77 (skipped)
# only when no X server can be started at all.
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
"$check" "$work/city.png" 640 360

# 3. The menu: chosen in the settings as the place to start, then a campaign from its page.
cat >"$work/menu.sh" <<'MENU'
set -euo pipefail
# One run of the game with a fresh window; the clicks are given as "x y" pairs and pauses.
run() {
    local shot=$1 frames=$2
    shift 2
    "$GAME" --data-dir "$WORK/data-menu" --size 1280x720 --screenshot "$WORK/$shot" \
        --frames "$frames" >>"$WORK/menu.log" 2>&1 &
    local pid=$!
    local win
    win=$(xdotool search --sync --onlyvisible --name '^Nilecrest$' | head -1)
    sleep 1.5
    while [ $# -gt 0 ]; do
        if [ "$1" = wait ]; then
            sleep "$2"
        else
            xdotool mousemove --window "$win" "$1" "$2"; sleep 0.3; xdotool click 1; sleep 0.6
        fi
        shift 2
    done
    wait "$pid"
}
menu="900 24" settings="640 435" startOnMenu="802 173"
campaigns="640 283" abdju="145 270" start="409 459" resume="651 459" begin="911 614"
# A first game starts in the tutorial's city: to the menu, and the menu is chosen to start on.
run settings.png 200 $menu $settings $startOnMenu
# The next opens on the menu: the campaign page with Abdju's map.
run campaign.png 150 $campaigns $abdju
# Abdju started and played; back to the menu, which saves it, and continued from its page.
run abdju.png 660 $campaigns $abdju $start $begin wait 6 $menu $campaigns $abdju $resume wait 1
MENU
GAME="$game" WORK="$work" xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/menu.sh" || {
    echo "the game failed:"; cat "$work/menu.log"; exit 1; }
"$check" "$work/settings.png" menu
"$check" "$work/campaign.png" map 300 74 630 404
"$check" "$work/abdju.png" city
# What the game holds now: it opens on the menu, over Abdju as it was played, not anew.
cat >"$work/check.nc" <<'SCRIPT'
expect /settings/startOnMenu 1
expect /ui/panels/campSelection/menuScreenShown true
expect /save/campaign/campName "Abdju campaign"
dump /time/totalDays
SCRIPT
days=$(xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/data-menu" \
    --script "$work/check.nc" --frames 1 2>>"$work/menu.log" | tail -1)
if [ "$days" -lt 12 ]; then
    echo "Abdju was not continued: $days days played"; exit 1
fi
echo "the menu started Abdju and continued it after $days days"
