#!/usr/bin/env bash
# Runs the randomized life-cycle stress test for many seeds under AddressSanitizer and
# UndefinedBehaviorSanitizer, four at a time.
# Usage: scripts/stress.sh SEEDS FRAMES   (seeds 1..SEEDS, FRAMES frames each)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:?usage: scripts/stress.sh SEEDS FRAMES}
frames=${2:?usage: scripts/stress.sh SEEDS FRAMES}
jobs=${STRESS_JOBS:-4}

if [ ! -x build-sanitize/armory_tests ]; then
    scripts/setup.sh build-sanitize -DARMORY_SANITIZE=ON -DARMORY_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
fi

run_seed() {
    if ARMORY_STRESS_SEED=$1 ARMORY_STRESS_FRAMES=$2 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        build-sanitize/armory_tests --gtest_filter=ChurnStressTest.SeedFromTheEnvironment >"$3/seed-$1.log" 2>&1; then
        rm "$3/seed-$1.log"
    else
        echo "seed $1 FAILED"
    fi
}
export -f run_seed

logs=$(mktemp -d)
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'run_seed {} '"$frames"' '"$logs"
failed=$(find "$logs" -name 'seed-*.log' | wc -l)
if [ "$failed" -eq 0 ]; then
    echo "stress: $seeds seeds x $frames frames clean"
    rmdir "$logs"
else
    echo "stress: $failed of $seeds seeds failed; logs in $logs"
    exit 1
fi
