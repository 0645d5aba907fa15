# Sourced by the package tests (tests/package/package_test.sh and
# tests/windows/windows_test.sh, after scripts/buildroot.sh): what both do
# around their checks.

failed=0
fail() { printf '\033[1;31mFAIL:\033[0m %s\n' "$*" >&2; failed=1; }
ok() { printf '  ok: %s\n' "$*"; }

version=$(sed -n 's/^project(BraltSurvival VERSION \([0-9][0-9.]*\).*/\1/p' "$project/CMakeLists.txt")

# The probe (tests/package/package_probe.cpp), built in build/package beside the
# packed game; the test ends when it does not build.
build_probe() {
  bralt_run bash -c 'cmake -S . -B build/package -DBRALT_TESTS=ON >/dev/null && cmake --build build/package --target bralt_package_probe >/dev/null' \
    || { fail "could not build the probe"; exit 1; }
}

# The test's own folder $work under /tmp, removed at exit together with every
# background job whose process group is listed in jobs_to_end, and an emptied
# screenshots folder $shots, build/NAME.
start_work() {
  work=$(mktemp -d "/tmp/bralt-$1.XXXXXX")
  shots=$project/build/$1
  rm -rf "$shots"; mkdir -p "$shots"
  jobs_to_end=()
  trap end_work EXIT
}

end_work() {
  local j
  for j in "${jobs_to_end[@]}"; do kill -- "-$j" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
