#!/usr/bin/env bash
# The tutorial's first three steps played with the real pointer in a fresh game, each click on
# what the tutorial shows: its panel's continue button, then the buttons its arrows ring. Where
# they stand is read from screenshots of the same moments, so the clicks follow the layout.
source "$(dirname "$0")/window_session.sh"
find=$check

# Where the thing the tutorial shows after these script lines stands in a 1280x720 window.
at() {
    local kind=$1 name=$2
    shift 2
    printf '%s\n' "$@" >"$work/$name.nc"
    rm -rf "$work/data-$name"
    "$game" --data-dir "$work/data-$name" --script "$work/$name.nc" --size 1280x720 \
        --screenshot "$work/$name.png" --frames 10 >"$work/$name.log" 2>&1
    "$find" "--$kind" "$work/$name.png"
}
close="call TutorialScript.closeLargePanel"
market_done=("$close" "$close" "place \"Market\" 34 20" "advance 23")
welcome=$(at continue welcome)
market_text=$(at continue market_text "$close")
build_button=$(at target build_button "$close" "$close")
market_button=$(at target market_button "$close" "$close" "call ConstructionScript.openBldCatPanel")
build_market=$(at target build_market "$close" "$close" "call ConstructionScript.openBldCatPanel" \
    "call ConstructionScript.selectBld 3")
confirm=$(at target confirm "$close" "$close" "call ConstructionScript.openBldCatPanel" \
    "call ConstructionScript.selectBld 3" "call ConstructionScript.build")
well_text=$(at continue well_text "${market_done[@]}")
well_button=$(at target well_button "${market_done[@]}" "$close" \
    "call ConstructionScript.openBldCatPanel")
build_well=$(at target build_well "${market_done[@]}" "$close" \
    "call ConstructionScript.openBldCatPanel" "call ConstructionScript.selectBld 21")

# The game itself: the welcome and the market's explanation closed, the market built where the
# view starts; two months on, the well's explanation closed, the view dragged to the wet ground
# beside the market and the well built there; three months on, the households' explanation.
printf '%s\n' "expect /tutorial/currentStep 3" "expect /construction/nrOfBldsCompl/3 1" \
    "expect /construction/nrOfBldsCompl/21 1" "expect /ui/panels/tutorialLargePanel/shown true" \
    "dump /ui/panels/tutorialLargePanel/picture" >"$work/played.nc"
open_game --data-dir "$work/data" --size 1280x720 --screenshot "$work/played.png" \
    --frames 2400 --check "$work/played.nc"
for point in "$welcome" "$market_text" "$build_button" "$market_button" "$build_market" \
    "$confirm"; do
    click $point
done
wait_frames 720  # two months of days, and the tutorial's two seconds
click $well_text
xdotool mousemove --window "$win" 500 450; wait_frames 6
xdotool mousedown 1; wait_frames 6
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $((500 + step * 22)) $((450 - step * 14)); wait_frames 3
done
xdotool mouseup 1; wait_frames 15
for point in "$build_button" "$well_button" "$build_well" "$confirm"; do
    click $point
done
close_game
grep -q '"householdsSprite"' "$work/game.log" || {
    echo "the households' explanation is not up:"; cat "$work/game.log"; exit 1; }
