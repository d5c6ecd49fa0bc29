#!/usr/bin/env bash
# The battle screen in a real window under Xvfb: a battle fought to its banner by clicking its
# main button and left by clicking it again, and a mid-fight view whose group icons stand where
# the field puts them, in a window of either size.
source "$(dirname "$0")/window_session.sh"
views=$(dirname "$0")/views

# 1. Three axemen against one archer: "Fight!", a few blows, "Close".
cat >"$work/small.nc" <<'SCRIPT'
call InventoryScript.changeAxemen 2
call TimeScript.forcePause
call NewBattleScript.prepareBattle 0 1 0 1 0
call NewBattleScript.closeInfo
SCRIPT
cat >"$work/left.nc" <<'SCRIPT'
expect /ui/panels/battle/shown false
expect /ui/panels/battle/stage 2
expect /save/conflictData/playerWon true
expect /save/conflictData/battleMonth -1
expect /time/forced false
SCRIPT
open_game --data-dir "$work/data" --size 1280x720 --frames 450 --script "$work/small.nc" \
    --check "$work/left.nc"
click 640 676  # "Fight!"
wait_frames 180
click 640 676  # "Close"
close_game

# 2. Mid-fight: the attackers' axemen plate and the defenders' archers plate are drawn, and the
# empty field between the armies shows none.
for layout in "1280x720 375 305 440 385 985 305 1045 385 480 330 660 390" \
    "800x480 222 205 266 255 628 205 672 255 300 215 410 255"; do
    read -r size ax0 ay0 ax1 ay1 dx0 dy0 dx1 dy1 ex0 ey0 ex1 ey1 <<<"$layout"
    "$game" --data-dir "$work/data-$size" --size "$size" \
        --script "$views/battle_mid_fight.nc" --screenshot "$work/$size.png" --frames 8 \
        >"$work/$size.log" 2>&1
    "$check" --papyrus "$work/$size.png" "$ax0" "$ay0" "$ax1" "$ay1" 1500 100000
    "$check" --papyrus "$work/$size.png" "$dx0" "$dy0" "$dx1" "$dy1" 1500 100000
    "$check" --papyrus "$work/$size.png" "$ex0" "$ey0" "$ex1" "$ey1" 0 0
done
