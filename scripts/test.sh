#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test; then runs the suite once more
# built with the address and undefined-behaviour sanitizers (build-asan/, no benchmarks), and replays
# every fuzz target's corpus for a few seconds (build-fuzz/, clang).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths below the checkout are hashed relative to it, and the build folder's own path is left out of the
# hash (debug builds would put it in), so ccache serves any clone of the repository.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# Room for the three builds of the suite (main, sanitizers, fuzz) to stay cached side by side.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
bash scripts/setup.sh clang libclang-rt-14-dev
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

# -O1 and line tables only (enough for the reports' stacks) keep the instrumented suite quick to build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DLUMATREK_SANITIZE=ON -DLUMATREK_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:detect_leaks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

LUMATREK_FUZZ_DATA="$PWD/build/data" bash scripts/fuzz.sh --replay 5
