# Sourced by the tests that play the game in a window under Xvfb with a real pointer; the test
# script's words are the game, the picture checker and a work folder. A test script runs again
# under a virtual display of its own; exit 77 (skipped) only when no X server can be started.
set -euo pipefail
game=$1
check=$2
work=$3
export XDG_CACHE_HOME="$work/cache"  # Mesa's shader cache stays out of the home folder
export SDL_AUDIODRIVER=dummy

if [ -z "${NC_UNDER_XVFB:-}" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
        echo "skipped: xvfb-run or xdotool is not installed"
        exit 77
    fi
    if ! xvfb-run -a -s "-screen 0 1280x720x24" true 2>"$work/xvfb.log"; then
        echo "skipped: no X server can be started"; cat "$work/xvfb.log"
        exit 77
    fi
    NC_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi

# Starts the game with these options and waits for its window, then for its first frames: a
# start script may take a while. The counted frames (30 a second at most) must outlast the waits
# that follow. Every wait counts the game's frames, not the test's seconds, so that a busy
# machine drawing slowly meets each click at the same moment of the game.
open_game() {
    # The X server drops the window of a game gone (a screenshot run, the last session) a moment
    # later: until then the search below would find that window instead of this game's.
    local tries=0
    while xdotool search --onlyvisible --name '^Nilecrest' >/dev/null 2>&1 && [ $tries -lt 100 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    rm -f "$work/frame"
    "$game" "$@" --frame-file "$work/frame" >"$work/game.log" 2>&1 &
    game_pid=$!
    win=$(xdotool search --sync --onlyvisible --name '^Nilecrest$' | head -1)
    wait_frames 60
}

# The number of the frame the game drew last; 0 before its first.
drawn() {
    local n=0
    [ -s "$work/frame" ] && read -r n <"$work/frame"
    echo "${n:-0}"
}

# Waits until the game has drawn N more frames (N / 30 seconds of its clock), or has ended.
wait_frames() {
    local until=$(($(drawn) + $1))
    while [ "$(drawn)" -lt "$until" ] && kill -0 "$game_pid" 2>/dev/null; do
        sleep 0.02
    done
}

click() {
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "the game ended before the click at $1 $2:"; cat "$work/game.log"; exit 1
    fi
    xdotool mousemove --window "$win" "$1" "$2"; wait_frames 9; xdotool click 1; wait_frames 18
}

# Waits for the counted frames to end; the game's failure (a failed --check) is the test's.
close_game() {
    xdotool mousemove --window "$win" 2 700
    if ! wait "$game_pid"; then
        echo "the game failed:"; cat "$work/game.log"; exit 1
    fi
}
