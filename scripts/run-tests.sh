#!/usr/bin/env bash
# The whole test suite, headless (runs where SFML 3 is available; test.sh gets it there).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/xvfb.sh
jobs=$(nproc)

step() { printf '\033[1m[bralt]\033[0m %s\n' "$*" >&2; }

step "building (warnings are errors)"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRALT_WERROR=ON -DBRALT_TESTS=ON -DBRALT_BENCH=ON >/dev/null
cmake --build build/ci -j "$jobs"

step "building the sanitizer build of the tests (ASan + UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRALT_WERROR=ON -DBRALT_SANITIZE=ON -DBRALT_TESTS=ON -DBRALT_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"

bralt_start_xvfb
step "running the tests on display $DISPLAY"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

step "running the unit tests under the sanitizers"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE e2e
