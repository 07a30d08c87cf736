#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the tests). Extra arguments go to Google Benchmark,
# for example --benchmark_filter=Tween.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bench/lumatrek_bench "$@"
