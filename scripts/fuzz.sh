#!/usr/bin/env bash
# Fuzzes every target at once, one core each, for SECONDS. The committed corpus is only read: new
# inputs collect in build-fuzz/corpus/NAME, crashing ones in build-fuzz/findings/NAME, and fuzzing
# goes on after a crash. Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}

scripts/setup.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DARMORY_FUZZ=ON -DARMORY_BUILD_TESTS=OFF -DARMORY_BUILD_BENCH=OFF

targets=(decimal table template script)
for name in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    build-fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -artifact_prefix="build-fuzz/findings/$name/" "build-fuzz/corpus/$name" \
        "fuzz/corpus/$name" >"build-fuzz/fuzz-$name.log" 2>&1 &
done
wait

for name in "${targets[@]}"; do
    last=$(grep -E '^#[0-9]+:' "build-fuzz/fuzz-$name.log" | tail -n 1 || true)
    findings=$(find "build-fuzz/findings/$name" -type f | wc -l)
    echo "$name: ${last:-no statistics, see build-fuzz/fuzz-$name.log}; $findings finding(s) in build-fuzz/findings/$name"
done
