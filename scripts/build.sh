#!/usr/bin/env bash
# Configures and builds into build/ the targets given (for example lumatrek content), else everything (game,
# tools, content, tests, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised without debug information: the tables of -g made up about a third of the compile time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
