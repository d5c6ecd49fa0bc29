#!/usr/bin/env bash
# Diplomacy in a real window under Xvfb: from Abdju to the world map with the corner button, Gebtu
# chosen on the map, a gift of gold sent from its interaction panel, then back in the city the
# trade station tapped and its partner list opened. The clock stands still meanwhile, so the gift
# is still on its way when the checks run.
source "$(dirname "$0")/window_session.sh"

cat >"$work/start.nc" <<'SCRIPT'
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpileCap 200 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 40 true
place "Hut" 44 28
place "Hut" 46 28
place "Trade station" 48 28
call ConstructionScript.closeBldCatPanel false
call ConstructionScript.finishAllConst
tick 31
call CameraScript.setStartCam "Abdju"
call TimeScript.pausePlay
SCRIPT
# Gebtu's gold gift at opinion 4 costs |5 x 4| + 15 = 35 of the 360.
cat >"$work/gift_sent.nc" <<'SCRIPT'
expect /save/items/treasury 325
expect /save/waitingInterractions/rows/0/0 "gift2"
expect /save/waitingInterractions/rows/0/2 1
expect /ui/announcement "Gift sent!"
expect /ui/panels/interactionPanel/shown false
expect /ui/panels/cityPanel/buttonRowShown false
dump /audio/played
SCRIPT
cat >"$work/partner_list.nc" <<'SCRIPT'
expect /world/worldOpen false
expect /save/waitingInterractions/rows/0/0 "gift2"
expect /construction/currentLb "48 28"
expect /ui/panels/tradeRoutesPanel/shown true
SCRIPT

# Where the pointer goes in a 1280x720 window: the corner buttons, Gebtu's icon, the city panel's
# diplomacy button, the gold gift (the second offer, after pottery), the station and its button.
to_world=(100 684)
gebtu=(648 441)
diplomacy=(1184 261)
gold_gift=(755 152)
to_city=(36 684)
station=(360 425)
select_partner=(1020 286)
world_click() { click "$1" "$2"; wait_frames 18; }  # past the fade and the open-close guard
send_gift() {
    world_click "${to_world[@]}"
    click "${gebtu[@]}"
    click "${diplomacy[@]}"
    click "${gold_gift[@]}"
}

open_game --data-dir "$work/data-gift" --size 1280x720 --script "$work/start.nc" \
    --screenshot "$work/gift.png" --frames 300 --check "$work/gift_sent.nc"
send_gift
close_game
grep -q '"playBuySell"' "$work/game.log" || {
    echo "no coins were heard for the gift:"; cat "$work/game.log"; exit 1; }
"$check" --world "$work/gift.png" "${gebtu[@]}"

open_game --data-dir "$work/data-partners" --size 1280x720 --script "$work/start.nc" \
    --screenshot "$work/partners.png" --frames 360 --check "$work/partner_list.nc"
send_gift
world_click "${to_city[@]}"
click "${station[@]}"
click "${select_partner[@]}"
close_game
"$check" --city "$work/partners.png"
