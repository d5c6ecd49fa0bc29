#!/usr/bin/env bash
# The menu screen with the real pointer: chosen in the settings as the place the game starts,
# then the Abdju campaign started from its campaign page, played, left for the menu (which saves
# it) and continued from the same page.
source "$(dirname "$0")/window_session.sh"

# Where the controls stand in a 1280x720 window.
menu="900 24" settings="640 435" start_on_menu="802 173"
campaigns="640 283" abdju="145 270" start="409 459" resume="651 459" begin="911 614"
data=(--data-dir "$work/data" --size 1280x720)
clicks() { while [ $# -gt 0 ]; do click "$1" "$2"; shift 2; done; }

# 1. A first game starts in the tutorial's city: its menu button, the settings, the switch.
echo "expect /settings/startOnMenu 1" >"$work/chosen.nc"
open_game "${data[@]}" --screenshot "$work/settings.png" --frames 240 --check "$work/chosen.nc"
clicks $menu $settings $start_on_menu
close_game
"$check" --menu "$work/settings.png" 0 0 0 0

# 2. The next game opens on the menu, the tutorial's city behind it and its days held; the
# campaign page shows Abdju's map once Abdju is chosen.
printf '%s\n' "expect /ui/panels/campSelection/menuScreenShown true" \
    "expect /ui/panels/campSelection/title \"Abdju\"" \
    "expect /save/campaign/campName \"Zawty campaign\"" "expect /time/play false" \
    >"$work/page.nc"
open_game "${data[@]}" --screenshot "$work/campaign.png" --frames 180 --check "$work/page.nc"
clicks $campaigns $abdju
close_game
"$check" --menu "$work/campaign.png" 300 74 630 404

# 3. Abdju started and played for some days; back to the menu, and continued from its page: the
# days played before the menu go on, they do not start again from the first.
printf '%s\n' "expect /ui/panels/campSelection/menuScreenShown false" \
    "expect /save/campaign/campName \"Abdju campaign\"" "expect /time/play true" \
    "dump /time/totalDays" >"$work/continued.nc"
open_game "${data[@]}" --screenshot "$work/abdju.png" --frames 720 --check "$work/continued.nc"
clicks $campaigns $abdju $start $begin
wait_frames 180
clicks $menu $campaigns $abdju $resume
wait_frames 30
close_game
"$check" --city "$work/abdju.png"
days=$(tail -1 "$work/game.log")
if ! [ "$days" -ge 15 ] 2>/dev/null; then
    echo "Abdju was not continued where it was left: $days days"; cat "$work/game.log"; exit 1
fi
echo "Abdju started from the menu, left and continued after $days days"
