#!/usr/bin/env bash
# Installs what the game needs, builds it, serves the downloadable songs on 127.0.0.1 and starts the game:
# in a window where there is a display ($DISPLAY or $WAYLAND_DISPLAY), else a headless demo in which the
# autoplay bot plays the last song and the run's outcome is printed.
# Extra arguments go to the game (for example --seconds 30, --seed 7, --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The game and the data it reads; no tests, benchmarks or fuzz targets.
bash scripts/build.sh lumatrek content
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
# On a data folder of its own, so the player's save never gets the bot's gold.
demo_data=$(mktemp -d)
trap 'rm -rf "$demo_data"; [ ${#server_options[@]} -eq 0 ] || bash scripts/song-server.sh stop' EXIT
coproc GAME { build/bin/lumatrek --headless --driver --data "$demo_data" "${server_options[@]}" "$@" 2>/dev/null; }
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
# The loading screen signs in and fills its bar; a new player then goes straight into a run of the last
# song, a returning one to the song list, where the bot picks the last song as the disc button would.
ask "until panels.LoadingPanel=true 10"
ask "until panels.LoadingPanel=false 60"
ask "autoplay on"
# Prints which screen the loading led to, once one is open: "run", "list", or nothing yet.
screen_of() {
    python3 -c '
import json, sys
panels = json.loads(sys.argv[1])["panels"]
print("run" if panels["GamePanel"] else "list" if panels["SongPanel"] else "")' "$1"
}
for _ in $(seq 60); do
    ask "state"
    [ -n "$(screen_of "$reply")" ] && break
    ask "wait 0.5"
done
if [ "$(screen_of "$reply")" = "list" ]; then
    song=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["save"]["lastSongId"])' "$reply")
    ask "game ready $song"
fi
# The bot taps the run screen to start and then steers.
ask "until GameState=GameEnd 900"
ask "state"
python3 -c '
import json, sys
s = json.loads(sys.argv[1])
print("play: {PlayingName} (song {PlayingID}): {GameState}, score {Score}, {StarCount} stars, {Gold} gold, "
      "{hits} hits, {misses} misses".format(**s))' "$reply"
ask "quit"
wait "$game_pid" 2>/dev/null || true
