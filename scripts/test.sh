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
ctest --output-on-failure -j "$(nproc)" --timeout 600
