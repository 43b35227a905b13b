#!/usr/bin/env bash
# Installs what is missing, builds the game with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRANNOCK_SANITIZE=ON -DBRANNOCK_TESTS=ON
cmake --build build-test
cd build-test
export LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# GCC 12's sanitizer runtime intercepts __tls_get_addr and can take a dynamic thread-local block
# for one of another layout; the leak checker then scans a wild range and its tracer crashes after
# a passing test. Leaks are still found without the interception. The user's own options follow.
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
ctest --output-on-failure -j "$(nproc)" --timeout 600
