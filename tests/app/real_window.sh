#!/usr/bin/env bash
# Plays the first fight on the real window with the X server's own mouse, tries a second copy, and closes the window.
# Usage, under an X server such as xvfb-run's: real_window.sh PROGRAM
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    tail -n 20 "$folder/game.log"
    exit 1
}

# Repeats a step until a file of the game's holds a text.
repeat_until() {
    local file=$1 text=$2 deadline=$((SECONDS + 240))
    shift 2
    until grep -qs "$text" "$folder/$file"; do
        kill -0 "$game" || fail "the game ended early"
        [ "$SECONDS" -lt "$deadline" ] || fail "never saw $text in $file"
        "$@"
    done
}

# The first rival hovers up and to the right, the second up and to the left behind a wall. Holding on turns the ball
# into the beam, whatever the frame rate.
attack_towards() {
    xdotool mousemove --window "$window" 120 300 mousedown 1 sleep 0.2 \
        mousemove --window "$window" "$1" "$2" sleep $((1 + RANDOM % 5)) mouseup 1 sleep 2
}
# Throws a ball straight up or down and touches again while it flies, which takes the hero over the wall or back.
teleport() {
    xdotool mousemove --window "$window" 120 300 mousedown 1 sleep 0.2 \
        mousemove --window "$window" 120 "$1" sleep 0.6 mouseup 1 sleep 0.25 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3
}
attack() {
    attack_towards 195 205
    attack_towards 45 205
    teleport 205
    attack_towards 25 290
    teleport 395
}

# A window manager, to ask the window to close as a title bar's button does. The game starts once it is ready: a
# window that is shown while the manager is still starting up can wait forever to appear.
openbox --startup "touch $folder/manager-ready" >/dev/null 2>&1 &
for _ in $(seq 300); do
    [ -e "$folder/manager-ready" ] && break
    sleep 0.1
done
[ -e "$folder/manager-ready" ] || fail "the window manager did not start"
"$program" --data-dir "$folder" --size 270x480 --seed 1 2>"$folder/errors" &
game=$!
repeat_until game.log "IsFirstPlay True" sleep 0.2
window=$(xdotool search --sync --onlyvisible --name '^Voltfist$')

if "$program" --data-dir "$folder" 2>"$folder/second"; then fail "a second copy ran on the same folder"; fi
grep -q "already" "$folder/second" || fail "the second copy did not say why it stopped: $(cat "$folder/second")"

repeat_until events.jsonl '"status":"Complete"' attack

wmctrl -i -c "$window"
wait "$game" || fail "the game did not close cleanly"
[ ! -s "$folder/errors" ] || fail "the game reported: $(cat "$folder/errors")"
