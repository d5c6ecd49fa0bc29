#!/usr/bin/env bash
# A war in a real window under Xvfb: the army dispatched from the world map by clicking the
# dispatch panel's raid choice and its tick, the battle fought to its banner by clicking "Fight!"
# and left by clicking "Close", and the city shown again. Each play continues the save the one
# before it left, as a relaunch does; a play's script stands in for what the clock would do
# between them (the months of the march, the world's step in the battle month).
source "$(dirname "$0")/window_session.sh"

# 1. Abu's 3 axemen before the world map with Allaqi (left with its one defence) selected, and the
# dispatch panel opened on it as the attack button does.
cat >"$work/dispatch.nc" <<'SCRIPT'
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeAxemen 2
call InventoryScript.changeAuthority 5 true
call WorldScript.changeMilStr 5 -1 -1 -1
call WorldScript.openWorld
call WorldScript.openCityPanel 5
call WorldScript.displayDispatchPanel 1
SCRIPT
cat >"$work/dispatched.nc" <<'SCRIPT'
expect /ui/panels/dispatchPanel/shown false
expect /save/conflictData/battleType 0
expect /save/conflictData/enemyCity 5
expect /save/conflictData/armyHome false
expect /save/items/authority 16
expect /time/forced false
dump /audio/played
SCRIPT
open_game --data-dir "$work/data" --size 1280x720 --frames 200 --script "$work/dispatch.nc" \
    --screenshot "$work/dispatched.png" --check "$work/dispatched.nc"
click 523 388  # "Raid"
click 603 448  # the tick: the army marches
close_game
"$check" --world "$work/dispatched.png" 653 386
grep -q '"playDispatch"' "$work/game.log" || {
    echo "no dispatch sound was played:"; cat "$work/game.log"; exit 1; }

# 2. The battle month, played twice from the same save: once stopped mid-fight, once to its end.
cat >"$work/battle.nc" <<'SCRIPT'
call TimeScript.loadTime 121
call WorldScript.moveToBattle
SCRIPT
cp -r "$work/data" "$work/data-mid"
cat >"$work/mid.nc" <<'SCRIPT'
expect /ui/panels/battle/shown true
expect /ui/panels/battle/stage 1
expect /ui/panels/battle/headline "Battle of Allaqi"
SCRIPT
open_game --data-dir "$work/data-mid" --size 1280x720 --frames 170 --script "$work/battle.nc" \
    --screenshot "$work/mid.png" --check "$work/mid.nc"
click 913 288  # the help panel's close button, shown at the first battle
click 640 674  # "Fight!"
close_game
# The attackers' axemen plate and the defence plate stand on the field, the defenders' soldiers'
# plates right of them gone with the soldiers Allaqi lost.
"$check" --papyrus "$work/mid.png" 355 295 455 390 1500 100000
"$check" --papyrus "$work/mid.png" 685 295 780 390 1500 100000
"$check" --papyrus "$work/mid.png" 850 290 1100 400 0 0

cat >"$work/won.nc" <<'SCRIPT'
expect /ui/panels/battle/shown false
expect /ui/panels/battle/resultText "Victory!"
expect /save/conflictData/playerWon true
expect /save/conflictData/battleMonth -1
expect /save/conflictData/returnMonth 6
expect /save/conflictData/battleType 0
expect /world/worldOpen false
SCRIPT
open_game --data-dir "$work/data" --size 1280x720 --frames 1050 --script "$work/battle.nc" \
    --screenshot "$work/home.png" --check "$work/won.nc"
click 913 288  # the help panel
click 640 674  # "Fight!"
wait_frames 750       # three axemen take the one defence in well under ten seconds
click 640 674  # "Close"
wait_frames 30
click 36 684   # back to the city
close_game
"$check" --city "$work/home.png"

# 3. Two months on, the army home with Allaqi's copper and gold, told in two messages.
cat >"$work/return.nc" <<'SCRIPT'
call TimeScript.loadTime 181
call WorldScript.armyReturns
SCRIPT
cat >"$work/returned.nc" <<'SCRIPT'
expect /save/conflictData/armyHome true
expect /save/conflictData/enemyCity 99
expect /ui/messages/0/title "Raided loot arrives!"
expect /ui/messages/1/title "Victorious soldiers return!"
SCRIPT
open_game --data-dir "$work/data" --size 1280x720 --frames 90 --script "$work/return.nc" \
    --screenshot "$work/returned.png" --check "$work/returned.nc"
close_game
"$check" --city "$work/returned.png"
