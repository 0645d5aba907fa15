#!/usr/bin/env bash
# Runs the whole test suite headless: sets up the toolchain (once), builds, tests;
# then makes the player package and plays it on a bare Debian 12 (tests/package), and
# the Windows package under Wine (tests/windows).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/buildroot.sh"
set +e
failures=()
check() { "$@" || failures+=("$*"); }

say "the build root's set-up (a cache of its own)"
check "$BRALT_PROJECT/tests/package/buildroot_test.sh"
bralt_setup
check bralt_run scripts/run-tests.sh
say "the player package on a bare Debian 12"
check "$BRALT_PROJECT/tests/package/package_test.sh"
say "the Windows package under Wine (a cross root and libraries of its own, cached)"
check "$BRALT_PROJECT/tests/windows/windows_test.sh"

if [ ${#failures[@]} -gt 0 ]; then
  say "FAILED:"
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
say "test.sh: everything passed"
