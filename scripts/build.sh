#!/usr/bin/env bash
# Configures and builds everything (game, tools, content, tests, benchmarks) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised without debug information: the tables of -g made up about a third of the compile time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build -j "$(nproc)"
