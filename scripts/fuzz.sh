#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for SECONDS (default 60)
# on its seed corpus fuzz/corpus/<target>/, at most FUZZ_PARALLEL at a time (default: the number of cores,
# at most 6), one worker each. Inputs found on the way are kept in build-fuzz/corpus/<target>/ (the seeds
# in the repository stay small), failing inputs in build-fuzz/findings/<target>/, and each run's output
# in build-fuzz/logs/<target>.log.
#   scripts/fuzz.sh [SECONDS]            fuzz every target
#   scripts/fuzz.sh --replay [SECONDS]   what the tests do: every seed once, then SECONDS (default 5) more
# Targets that read the built content (templates, the driver) take it from $LUMATREK_FUZZ_DATA, else from
# build/data, which is built first when missing. Installs clang and libFuzzer's runtime (through
# scripts/setup.sh) when missing. Exits non-zero when a target found a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

replay=0
if [ "${1:-}" = "--replay" ]; then
    replay=1
    shift
    seconds="${1:-5}"
else
    seconds="${1:-60}"
fi

bash scripts/setup.sh clang libclang-rt-14-dev

export LUMATREK_FUZZ_DATA="${LUMATREK_FUZZ_DATA:-$PWD/build/data}"
if [ ! -d "$LUMATREK_FUZZ_DATA/Resources" ]; then
    bash scripts/build.sh
fi

targets=()
for corpus in fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
done
# Line tables are enough for the stacks of a finding.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DLUMATREK_FUZZ=ON -DLUMATREK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

parallel="${FUZZ_PARALLEL:-$(nproc)}"
[ "$parallel" -gt 6 ] && parallel=6

# One run of a target: its new inputs go to build-fuzz/corpus, never into the seeds of the repository.
run_target() {
    local target="$1"
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target" build-fuzz/logs
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1
}

report() {
    local target="$1" status="$2" log="build-fuzz/logs/$1.log"
    if [ "$status" -eq 0 ]; then
        local runs coverage
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
        coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
        echo "$target: no failure in ${seconds} s, ${runs:-?} inputs run, ${coverage:-?} edges covered"
    else
        echo "$target: FAILED, see $log and build-fuzz/findings/$target/"
        tail -n 30 "$log"
    fi
}

failed=0
declare -A running=()
for target in "${targets[@]}"; do
    while [ "${#running[@]}" -ge "$parallel" ]; do
        wait -n -p done_pid && status=0 || status=$?
        report "${running[$done_pid]}" "$status"
        [ "$status" -eq 0 ] || failed=1
        unset "running[$done_pid]"
    done
    run_target "$target" &
    running[$!]="$target"
done
while [ "${#running[@]}" -gt 0 ]; do
    wait -n -p done_pid && status=0 || status=$?
    report "${running[$done_pid]}" "$status"
    [ "$status" -eq 0 ] || failed=1
    unset "running[$done_pid]"
done
[ "$replay" -eq 1 ] && [ "$failed" -eq 0 ] && echo "every fuzz target replayed its corpus"
exit "$failed"
