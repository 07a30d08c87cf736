#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test; then runs the suite once more
# built with the address and undefined-behaviour sanitizers (build-asan/, no benchmarks). Both runs replay
# every fuzz target's seed corpus as tests; scripts/fuzz.sh does the fuzzing itself, with clang.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths below the checkout are hashed relative to it, and the build folder's own path is left out of the
# hash (debug builds would put it in), so ccache serves any clone of the repository.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# Room for the builds of the suite (main, sanitizers) and of the fuzzer to stay cached side by side.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

# -O1 and line tables only (enough for the reports' stacks) keep the instrumented suite quick to build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DLUMATREK_SANITIZE=ON -DLUMATREK_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:detect_leaks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
