#!/usr/bin/env bash
# Installs what the game needs, builds it, serves the downloadable songs on 127.0.0.1 and starts the game:
# in a window where there is a display ($DISPLAY or $WAYLAND_DISPLAY), else a headless demo in which the
# autoplay bot plays the last song and the run's outcome is printed.
# Extra arguments go to the game (for example --seconds 30, --seed 7, --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
server_options=()
if address=$(bash scripts/song-server.sh start); then
    trap 'bash scripts/song-server.sh stop' EXIT
    server_options=(--set "song.serverBaseAddress=$address" --set "net.extraCaFile=$(pwd)/build/song-server/ca.crt")
else
    echo "play: playing without the local song server; only built-in songs will load" >&2
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    build/bin/lumatrek "${server_options[@]}" "$@"
    exit
fi

echo "play: no display here, so the bot plays the last song headless" >&2
coproc GAME { build/bin/lumatrek --headless --driver "${server_options[@]}" "$@" 2>/dev/null; }
game_pid=$GAME_PID
# Sends one driver command and keeps its answer in $reply; a failed command ends the demo.
ask() {
    echo "$1" >&"${GAME[1]}"
    IFS= read -r reply <&"${GAME[0]}" || { echo "play: the game ended early" >&2; exit 1; }
    if ! python3 -c 'import json, sys; sys.exit(0 if json.loads(sys.argv[1]).get("ok") else 1)' "$reply"; then
        echo "play: \"$1\" failed: $reply" >&2
        exit 1
    fi
}
ask "until tablesReady=true 30"
ask "state"
song=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["save"]["lastSongId"])' "$reply")
ask "autoplay on"
ask "game ready $song"
ask "until panels.GamePanel=true 30"
ask "game start"
ask "until GameState=GameEnd 900"
ask "state"
python3 -c '
import json, sys
s = json.loads(sys.argv[1])
print("play: {PlayingName} (song {PlayingID}): {GameState}, score {Score}, {StarCount} stars, {Gold} gold, "
      "{hits} hits, {misses} misses".format(**s))' "$reply"
ask "quit"
wait "$game_pid" 2>/dev/null || true
