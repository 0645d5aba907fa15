#!/usr/bin/env bash
# The whole test suite, headless (runs where SFML 3 is available; test.sh gets it there).
# Both stages run whatever the first one finds; every failure is listed at the end.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc)

step() { printf '\033[1m[bralt]\033[0m %s\n' "$*" >&2; }
failures=()

# ctest's own list of what failed, kept for the summary.
run_ctest() {
  local stage=$1; shift
  local log; log=$(mktemp -p "$1" ctest-XXXXXX.log)
  ctest --test-dir "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    local failed; failed=$(sed -n '/tests failed out of/,$p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
    failures+=("$stage: ctest exited with $status${failed:+$'\n'$failed}")
  fi
  rm -f "$log"
}

# Seconds, before anything builds: no include runs up a floor, and every path the documents name is there.
step "the floors of src/ and the documents' paths"
scripts/check-floors.sh || failures+=("floors: an include runs up, or the order in docs/architecture.md does not fit src/")
scripts/check-doc-paths.sh || failures+=("documents: a path they name does not exist")

step "building (warnings are errors)"
ci_built=0
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRALT_WERROR=ON -DBRALT_TESTS=ON -DBRALT_BENCH=ON >/dev/null &&
  cmake --build build/ci -j "$jobs" && ci_built=1
[ $ci_built = 1 ] || failures+=("the normal build failed")

step "building the sanitizer build of the tests (ASan + UBSan)"
asan_built=0
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRALT_WERROR=ON -DBRALT_SANITIZE=ON \
  -DBRALT_TESTS=ON -DBRALT_BENCH=OFF >/dev/null && cmake --build build/asan -j "$jobs" && asan_built=1
[ $asan_built = 1 ] || failures+=("the sanitizer build failed")

# Every test binary that opens windows starts an X server of its own.
# The end-to-end binaries count as several processors each (tests/e2e/CMakeLists.txt), so -j bounds them.
if [ $ci_built = 1 ]; then
  step "running the tests"
  run_ctest "normal build" build/ci --output-on-failure -j "$jobs"
fi

if [ $asan_built = 1 ]; then
  step "running the unit tests under the sanitizers (leaks included)"
  # LeakSanitizer runs; the leaks that third-party libraries leave at exit are suppressed by library.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_ctest "sanitizer build" build/asan --output-on-failure -j "$jobs" -LE e2e
fi

# The recording reader and the command line fuzzed for a few seconds each (libFuzzer, clang).
step "fuzzing the recording reader and the command line (10 s each)"
mkdir -p build/fuzz
if ! tests/fuzz/run.sh 10 >build/fuzz/run.log 2>&1; then
  tail -n 30 build/fuzz/run.log >&2
  failures+=("fuzzing: a crash or a hang (build/fuzz/run.log, inputs in build/fuzz/)")
fi

if [ ${#failures[@]} -gt 0 ]; then
  step "FAILED:"
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
step "all tests passed"
