#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then AddressSanitizer + UndefinedBehaviorSanitizer;
# then replays the fuzz corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build
(cd build && ctest --output-on-failure -j"$jobs")

scripts/setup.sh build-sanitize -DARMORY_SANITIZE=ON -DARMORY_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# intercept_tls_get_addr=0: the leak checker misreads the dynamic TLS of the GL driver's libraries in
# some builds (depending on the binary's layout) and crashes after a passing test.
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

# Every fuzz target once over its committed corpus (clang, ASan + UBSan; only the targets are built).
scripts/setup.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DARMORY_FUZZ=ON -DARMORY_BUILD_TESTS=OFF -DARMORY_BUILD_BENCH=OFF
(cd build-fuzz && ctest --output-on-failure -j"$jobs")
