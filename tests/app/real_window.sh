#!/usr/bin/env bash
# Starts the first fight on the real window with the X server's own mouse and throws a ball, tries a second copy, and
# closes the window. Hitting and winning are the headless playtests' work: blind mouse moves against a rival that hovers
# about hit it only now and then.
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

# Charges, aims up and to the right, where the first rival hovers, and lets go.
attack() {
    xdotool mousemove --window "$window" 120 300 mousedown 1 sleep 0.2 \
        mousemove --window "$window" 195 205 sleep 0.5 mouseup 1 sleep 1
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

repeat_until events.jsonl '"status":"Start"' attack
repeat_until game.log "End Action EnergyBall" attack

wmctrl -i -c "$window"
wait "$game" || fail "the game did not close cleanly"
[ ! -s "$folder/errors" ] || fail "the game reported: $(cat "$folder/errors")"
