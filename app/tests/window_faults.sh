#!/usr/bin/env bash
# Faults a newcomer met playing in the window, each played again with the real pointer: the
# game, the picture checker, a work folder and the name of the case.
source "$(dirname "$0")/window_session.sh"
views=$(dirname "$0")/views

# While a full page is up only it takes the pointer: the build button, the storage tab and the
# time button beside it do nothing, nor does the page below it. The page's view, what else must
# hold after, and the clicks: those that open the page further, then those that must miss.
under_page=(31 687 210 214 1060 28)
held() {
    local view=$1 expect=$2
    shift 2
    printf '%s\n' "expect /ui/panels/bldCatPanel/shown false" \
        "expect /ui/panels/infoPanel/open true" "$expect" >"$work/held.nc"
    open_game --data-dir "$work/data" --frames 300 --script "$views/$view.nc" \
        --check "$work/held.nc"
    while [ $# -gt 0 ]; do click "$1" "$2"; shift 2; done
    close_game
}

case $4 in
time_controls)
    # A click on the top bar leaves the time button in front of it, and the button still works.
    echo "expect /time/play false" >"$work/time.nc"
    open_game --data-dir "$work/data" --frames 240 --script "$views/past_tutorial.nc" \
        --check "$work/time.nc"
    click 600 20
    click 1060 28
    close_game
    ;;
page_episode)
    held episode "expect /time/play false" "${under_page[@]}"
    ;;
page_challenges)
    held challenges "expect /ui/panels/episodePanel/shown true" "${under_page[@]}" 910 612
    ;;
page_reset)
    held episode "expect /ui/panels/resetEpPanel/shown true" 368 612 "${under_page[@]}" 910 612
    ;;
page_game_over)
    held game_over "expect /ui/panels/gameOverPanel/shown true" "${under_page[@]}"
    ;;
page_restart_question)
    held restart_confirmation "expect /time/play true" "${under_page[@]}"
    ;;
page_history)
    # The history page holds them too; the click at (210, 214) lands on its chart's fourth month.
    held history "expect /ui/panels/historyPanel/pickedRow 3" "${under_page[@]}"
    ;;
page_menu)
    held menu_screen "expect /ui/panels/campSelection/menuScreenShown true" "${under_page[@]}"
    ;;
tutorial_explanation)
    # While the tutorial's explanation is up, the building menu and a placement would stand
    # under it: the build button waits for its Continue, and so does an open menu's market
    # button once the task's "?" has brought the explanation back over it. Each row: the view,
    # whether the menu is open, and the clicks.
    for row in "tutorial_large false 31 687" "tutorial_arrow true 309 409 132 650"; do
        read -r view menu clicks <<<"$row"
        printf '%s\n' "expect /ui/panels/tutorialLargePanel/shown true" \
            "expect /ui/panels/bldCatPanel/shown $menu" "expect /construction/selectedBld 99" \
            >"$work/waits.nc"
        open_game --data-dir "$work/data-$view" --frames 240 --script "$views/$view.nc" \
            --check "$work/waits.nc"
        # shellcheck disable=SC2086
        set -- $clicks
        while [ $# -gt 0 ]; do click "$1" "$2"; shift 2; done
        close_game
    done
    ;;
page_closed)
    # Once the page is closed the panels take the pointer again.
    printf '%s\n' "expect /ui/panels/episodePanel/shown false" \
        "expect /ui/panels/bldCatPanel/shown true" >"$work/closed.nc"
    open_game --data-dir "$work/data" --frames 240 --script "$views/episode.nc" \
        --check "$work/closed.nc"
    click 910 612
    click 31 687
    close_game
    ;;
panels_opaque)
    # Nothing of the city shows through a panel: the same panels over two views of the town,
    # its pop-ups and alerts behind them, are alike pixel for pixel.
    town=(--script "$views/thirty_buildings.nc" --script "$views/panels.nc")
    echo "call CameraScript.newZoom true" >"$work/zoom.nc"
    for view in near far; do
        more=()
        [ "$view" = near ] && more=(--script "$work/zoom.nc" --script "$work/zoom.nc")
        "$game" --data-dir "$work/data-$view" "${town[@]}" "${more[@]}" \
            --screenshot "$work/$view.png" --frames 60 >"$work/$view.log" 2>&1
    done
    panels=("0 0 1280 38"      # the top bar, the episode and time buttons
            "12 68 218 360"    # the storage panel
            "250 74 608 296"   # the throw panel
            "85 475 1059 699"  # the building menu
            "902 76 1258 128"  # a message
            "608 412 672 443") # the pause panel
    for rect in "${panels[@]}"; do
        # shellcheck disable=SC2086
        "$check" --same "$work/near.png" "$work/far.png" $rect
    done
    ;;
world_edges)
    # The world map hides the city to the window's edges: over two views of the city, the
    # strips beside and below the map's picture are alike pixel for pixel.
    echo "call CameraScript.newZoom true" >"$work/zoom.nc"
    for view in near far; do
        more=()
        [ "$view" = near ] && more=(--script "$work/zoom.nc" --script "$work/zoom.nc")
        "$game" --data-dir "$work/data-$view" "${more[@]}" --script "$views/world_map.nc" \
            --screenshot "$work/$view.png" --frames 40 >"$work/$view.log" 2>&1
    done
    for rect in "0 380 44 650" "1236 360 1280 720" "60 700 1220 720"; do
        # shellcheck disable=SC2086
        "$check" --same "$work/near.png" "$work/far.png" $rect
    done
    ;;
battle_help)
    # The first battle opens with its help over the field; "Fight!" there, or a defender's
    # bribe, puts the help away so that the fight or the banner is seen. Each row: the battle
    # (type, city, axemen, archers, defences), the button and the stage it leads to.
    for row in "0 1 0 1 5 640 676 1" "4 1 2 1 2 532 676 2"; do
        read -r type city axemen archers defences x y stage <<<"$row"
        printf '%s\n' "call TutorialScript.leaveTutorial" "call TimeScript.returnPausePlay" \
            "call InventoryScript.changeAxemen 2" "call TimeScript.forcePause" \
            "call NewBattleScript.prepareBattle $type $city $axemen $archers $defences" \
            "expect /ui/panels/battle/infoPanelShown true" >"$work/battle.nc"
        printf '%s\n' "expect /ui/panels/battle/infoPanelShown false" \
            "expect /ui/panels/battle/stage $stage" >"$work/seen.nc"
        open_game --data-dir "$work/data-$type" --frames 150 --script "$work/battle.nc" \
            --check "$work/seen.nc"
        click "$x" "$y"
        close_game
    done
    ;;
ghost_visible)
    # Build pressed while the view centre sits on the town's warehouse: the potter's ghost inside
    # it shows through its walls, red.
    printf '%s\n' "call ConstructionScript.selectBld 17" "call ConstructionScript.build" \
        "advance 3" "ghost 40 28" >"$work/ghost.nc"
    echo "call ConstructionScript.cancelBld" >"$work/cancel.nc"
    for shot in ghost bare; do
        more=()
        [ "$shot" = bare ] && more=(--script "$work/cancel.nc")
        "$game" --data-dir "$work/data-$shot" --script "$views/thirty_buildings.nc" \
            --script "$work/ghost.nc" "${more[@]}" --screenshot "$work/$shot.png" --frames 60 \
            >"$work/$shot.log" 2>&1
    done
    "$check" --redder "$work/bare.png" "$work/ghost.png" 560 300 760 420 150
    ;;
refusal_text)
    # A red ghost says beside the confirm bar what confirming would answer; a green one says
    # nothing. The potter on the warehouse needs clear land, the grain farm on dry sand more
    # ground water, and the two texts take boxes of their own widths.
    shoot() {
        printf '%s\n' "call ConstructionScript.selectBld $2" "call ConstructionScript.build" \
            "advance 3" "ghost $3" >"$work/$1.nc"
        "$game" --data-dir "$work/data-$1" --script "$views/thirty_buildings.nc" \
            --script "$work/$1.nc" --screenshot "$work/$1.png" --frames 30 >"$work/$1.log" 2>&1
    }
    shoot occupied 17 "40 28"
    shoot dry 6 "30 36"
    shoot free 17 "30 36"
    beside="750 645 1100 705"  # right of the confirm bar
    far="900 645 1100 705"     # where only the longer text reaches
    # shellcheck disable=SC2086
    {
        "$check" --papyrus "$work/occupied.png" $beside 1500 100000
        "$check" --papyrus "$work/occupied.png" $far 0 0
        "$check" --papyrus "$work/dry.png" $beside 1500 100000
        "$check" --papyrus "$work/dry.png" $far 400 100000
        "$check" --papyrus "$work/free.png" $beside 0 0
    }
    ;;
menu_pictures)
    # The building menu's buttons show their types' pictures, each its own, and those the store
    # cannot pay for faintly, in a window of either size. The rectangle is the flax farm's
    # picture, the shift the step to the fishery's.
    echo "call InventoryScript.changeTreasury -475 true" >"$work/poor.nc"
    for layout in "1280x720 200 518 288 572 111" "800x480 146 338 215 379 82"; do
        read -r size x0 y0 x1 y1 step <<<"$layout"
        for store in rich poor; do
            more=()
            [ "$store" = poor ] && more=(--script "$work/poor.nc")
            "$game" --data-dir "$work/data-$size-$store" --size "$size" \
                --script "$views/building_menu.nc" "${more[@]}" \
                --screenshot "$work/$size-$store.png" --frames 30 >"$work/$size-$store.log" 2>&1
        done
        "$check" --pictured "$work/$size-rich.png" "$x0" "$y0" "$x1" "$y1" "$step" 300
        "$check" --fainter "$work/$size-rich.png" "$work/$size-poor.png" "$x0" "$y0" "$x1" "$y1"
    done
    ;;
storage_stub)
    # The storage panel's tab closes it to a strip that still shows the stock and its bar
    # upright, not an empty stub with the goods and buttons cut off.
    open_game --data-dir "$work/data" --frames 150 --script "$views/past_tutorial.nc" \
        --screenshot "$work/closed.png"
    click 210 214
    close_game
    "$check" --papyrus "$work/closed.png" 25 100 33 350 0 100
    ;;
take_worker_none)
    # With no building to take a worker from, the take-worker panel says so in a line instead of
    # standing empty.
    echo "call ConstructionScript.openTakeWorkerPanel" >"$work/take.nc"
    "$game" --data-dir "$work/data" --script "$views/past_tutorial.nc" --script "$work/take.nc" --screenshot "$work/take.png" \
        --frames 30 >"$work/take.log" 2>&1
    "$check" --papyrus "$work/take.png" 715 122 910 140 0 3300
    ;;
trade_partner)
    # The details panel's partner button opens the list, a tap on a trading city there makes it
    # the station's partner, and a tap on the buy/sell panel's first button then buys from it,
    # twice.
    echo "call ConstructionScript.closeSpecialPanels" >"$work/closed.nc"
    printf '%s\n' "expect /save/placedLbs/rows/2/26 4" \
        "expect /save/campaign/cities/rows/4/17 10" \
        >"$work/trade.nc"
    open_game --data-dir "$work/data" --frames 300 --script "$views/trade_partners.nc" \
        --script "$work/closed.nc" --check "$work/trade.nc" --screenshot "$work/trade.png"
    click 1020 287
    click 775 405
    click 680 105
    click 680 105
    close_game
    ;;
city_panel_slots)
    # The city panel shows the goods in their slots, each its own picture, in a window of either
    # size: the rectangle is the first produced good's slot (Gebtu's stone), the shift the step to
    # the second (its copper).
    for layout in "1280x720 1171 190 1209 228 50" "800x480 719 153 746 180 37"; do
        read -r size x0 y0 x1 y1 step <<<"$layout"
        "$game" --data-dir "$work/data-$size" --size "$size" --script "$views/city_panel.nc" \
            --screenshot "$work/$size.png" --frames 40 >"$work/$size.log" 2>&1
        "$check" --pictured "$work/$size.png" "$x0" "$y0" "$x1" "$y1" "$step" 100
    done
    ;;
screenshot_mode)
    # The camera button hides the panels; the picture taken then shows the city alone, without
    # the top bar and without the mode's own buttons.
    echo "expect /ui/panels/screenshotUi/shown true" >"$work/mode.nc"
    open_game --data-dir "$work/data" --frames 240 --check "$work/mode.nc"
    click 844 24
    click 521 664
    close_game
    shot="$work/data/screenshots/test123.png"
    [ -f "$shot" ] || { echo "no picture was written to $shot"; cat "$work/game.log"; exit 1; }
    "$check" --papyrus "$shot" 400 630 880 705 0 100
    "$check" --papyrus "$shot" 0 0 1280 38 0 200
    ;;
*)
    echo "no such case: $4"; exit 2
    ;;
esac
