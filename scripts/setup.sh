#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and play, plus any packages given as
# arguments (scripts/fuzz.sh adds its compiler that way). Safe to run again.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config clang-format dpkg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei libepoxy-dev libgl1-mesa-dri libegl-mesa0
    libmpg123-dev libsndfile1-dev libmp3lame-dev libfftw3-dev aubio-tools
    nlohmann-json3-dev libglm-dev
    libcurl4-openssl-dev nettle-dev libsqlite3-dev libpng-dev libunibreak-dev
    librsvg2-bin xvfb xauth xdotool nginx-light openssl ca-certificates python3
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
