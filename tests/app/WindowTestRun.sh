#!/usr/bin/env bash
# Run by WindowTest inside xvfb-run: starts the game in its window on script.txt in folder $2 (the game is
# $1), drags the mouse across the window once the run is going, then presses the quit key.
set -u
cd "$2"
answers() { if [ -f answers.txt ]; then wc -l < answers.txt; else echo 0; fi; }
# Waits (at most a minute) until the game has answered $1 commands.
wait_for() {
    for _ in $(seq 600); do
        [ "$(answers)" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# In a sanitizer build, leak checking stays off for the window: at exit LeakSanitizer's tracer cannot stop
# the X11 and GL drivers' threads and fails the run itself. Memory errors are still checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
"$1" --script script.txt --data data --set ads.fill=false > answers.txt 2> log.txt &
game=$!
window=$(xdotool search --sync --name '^Lumatrek$' | head -n 1)
# Five answers: the run has started, the player's place is dumped and the real-time play has begun.
wait_for 5 || exit 90
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 300 330 360 390 420; do
    sleep 0.1
    xdotool mousemove --window "$window" "$x" 700
done
xdotool mouseup 1
wait_for 7 || exit 91
xdotool key --window "$window" Escape
wait "$game"
