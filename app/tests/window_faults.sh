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
*)
    echo "no such case: $4"; exit 2
    ;;
esac
