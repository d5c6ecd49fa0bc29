#!/usr/bin/env bash
# Faults a newcomer met playing in the window, each played again with the real pointer: the
# game, the picture checker, a work folder and the name of the case.
source "$(dirname "$0")/window_session.sh"
views=$(dirname "$0")/views

# A check file of driver commands run after the last frame.
checks() {
    cat >"$work/$1.nc"
}

case $4 in
time_controls)
    # A click on the top bar leaves the time button in front of it, and the button still works.
    checks time <<'NC'
expect /time/play false
NC
    open_game --data-dir "$work/data" --frames 150 --check "$work/time.nc"
    click 600 20
    click 1060 28
    close_game
    ;;
pages_hold_input)
    # While a full page is up only it takes the pointer: the build button, the storage tab and
    # the time button beside it do nothing, nor does the page below it. Each page in turn: the
    # clicks that open it, then those that must miss.
    under_page=(31 687 210 214 1060 28)
    held() {
        local name=$1 view=$2 expect
        expect=$(cat)
        shift 2
        printf '%s\n' "expect /ui/panels/bldCatPanel/shown false" \
            "expect /ui/panels/infoPanel/open true" "$expect" >"$work/$name.nc"
        open_game --data-dir "$work/data-$name" --frames 240 --script "$views/$view.nc" \
            --check "$work/$name.nc"
        while [ $# -gt 0 ]; do click "$1" "$2"; shift 2; done
        close_game
    }
    held episode episode "${under_page[@]}" <<<"expect /time/play false"
    held challenges challenges "${under_page[@]}" 910 612 <<<"expect /ui/panels/episodePanel/shown true"
    held reset episode 368 612 "${under_page[@]}" 910 612 <<<"expect /ui/panels/resetEpPanel/shown true"
    held game_over game_over "${under_page[@]}" <<<"expect /ui/panels/gameOverPanel/shown true"
    # Once the page is closed the panels take the pointer again.
    printf '%s\n' "expect /ui/panels/episodePanel/shown false" \
        "expect /ui/panels/bldCatPanel/shown true" >"$work/closed.nc"
    open_game --data-dir "$work/data-closed" --frames 120 --script "$views/episode.nc" \
        --check "$work/closed.nc"
    click 910 612
    click 31 687
    close_game
    ;;
*)
    echo "no such case: $4"; exit 2
    ;;
esac
