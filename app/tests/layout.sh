#!/usr/bin/env bash
# One view of the window laid out at both window sizes and at the panel sizes a player can
# choose: every text at least 12 px high, every control at least 40 px across, no two panels
# over each other. The game, the picture checker, a work folder and the view's name.
source "$(dirname "$0")/window_session.sh"
view=$4
views=$(dirname "$0")/views
scripts=(--script "$views/$view.nc")
case $view in
town_*) scripts=(--script "$views/thirty_buildings.nc" "${scripts[@]}") ;;
esac
failed=0
# "fit" is the size fitted to the window; 0.5 the smallest; 1.5 more than either window holds,
# which the game brings down to what fits.
for size in 1280x720 800x480; do
    for scale in fit 0.5 1.5; do
        name="$size-$scale"
        more=()
        [ "$scale" = fit ] || more=(--ui-scale "$scale")
        if ! "$game" --data-dir "$work/data-$name" "${scripts[@]}" --frames 40 --size "$size" \
            "${more[@]}" --layout-report "$work/$name.txt" >"$work/$name.log" 2>&1; then
            echo "$view at $size, panel size $scale:"
            cat "$work/$name.txt" "$work/$name.log"
            failed=1
        fi
    done
done
exit $failed
