#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for SECONDS (default 60),
# all at once, on its seed corpus fuzz/corpus/<target>/. Inputs found on the way are kept in
# build-fuzz/corpus/<target>/ (the seeds in the repository stay small), failing inputs in
# build-fuzz/findings/<target>/, and each run's output in build-fuzz/logs/<target>.log.
# Installs clang and libFuzzer's runtime (through scripts/setup.sh) when missing. Exits non-zero when a
# target found a failure.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."

bash scripts/setup.sh clang libclang-rt-14-dev

targets=(table_codec decrypt save_reader)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DLUMATREK_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

pids=()
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target" build-fuzz/logs
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$target.log" | grep -o '[0-9]*$')
        echo "$target: no failure in ${seconds} s, ${runs:-?} inputs run"
    else
        failed=1
        echo "$target: FAILED, see build-fuzz/logs/$target.log and build-fuzz/findings/$target/"
    fi
done
exit "$failed"
