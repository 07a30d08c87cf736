#!/usr/bin/env bash
# Run by WindowTest inside xvfb-run: starts the game in its window on script.txt in folder $2 (the game is
# $1), drags the mouse across the window once the run is going; on the result screen the back key leads to
# the song list, asks there whether to quit, and a click on the question's quit button ends the game.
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
# Ten answers: the run has ended, its result shows and the real-time play goes on.
wait_for 10 || exit 91
sleep 2
# Keys sent to a window are marked as sent and SDL passes them over; typed ones reach the focused window.
xdotool windowfocus --sync "$window"
xdotool key Escape
sleep 1
xdotool key Escape
sleep 1
# The quit button of the question, in the 540 x 960 window.
xdotool mousemove --window "$window" 370 517 click 1
wait "$game"
