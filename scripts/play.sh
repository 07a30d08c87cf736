#!/usr/bin/env bash
# Installs what the game needs, builds it, serves the downloadable songs on 127.0.0.1 and starts the game.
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
build/bin/lumatrek --headless "${server_options[@]}" "$@"
