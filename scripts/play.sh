#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Extra arguments go to the game
# (for example --seconds 30, --seed 7, --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/bin/lumatrek --headless "$@"
