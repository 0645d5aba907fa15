#!/usr/bin/env bash
# The Windows build's frame times under Wine beside the Linux build's, on one X server
# of 1920x1080 on this machine, one after the other, ROUNDS times each (2 by default):
#   scripts/profile-windows.sh [RECORDING] [ROUNDS]
# RECORDING is a recording kept with the tests (tests/simulation/recordings/every-weapon.txt
# by default; old-world-check.txt, a tenth as long, plays unchecked). Needs scripts/package.sh --windows and the probe of tests/windows first
# (tests/windows/windows_test.sh makes both). Prints the profiles' summary lines.
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project/scripts/buildroot.sh"
source "$project/scripts/crossroot.sh"
source "$project/tests/windows/wine_sandbox.sh"
recording=${1:-$project/tests/simulation/recordings/every-weapon.txt} rounds=${2:-2}
version=$(sed -n 's/^project(BraltSurvival VERSION \([0-9][0-9.]*\).*/\1/p' "$project/CMakeLists.txt")
set -m
bralt_setup; ensure_cross_root; ensure_wine_prefix
work=$(mktemp -d /tmp/bralt-profile-windows.XXXXXX)
jobs_to_end=()
trap 'for j in "${jobs_to_end[@]}"; do kill -- "-$j" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/home"
unzip -q "$project/dist/bralt-survival-$version-windows-x86_64.zip" -d "$work/home"
# A kept recording in the compact form is written out in the game's own; one in the
# game's form (an older version's) is taken as it is.
bralt_run build/package/tests/package/bralt_package_probe expand "$recording" build/windows-package/profiled.txt \
  || cp "$recording" "$project/build/windows-package/profiled.txt"
cp "$project/build/windows-package/profiled.txt" "$work/home/profiled.txt"
shared_xvfb "$work" 1920x1080
summary() { tr -d '\r' | grep -E '^(profile: (floor|whole|median)|replay:)'; }
for round in $(seq "$rounds"); do
  echo "round $round, Linux:"
  bralt_run bash -c 'cd build/package/run && ../bralt_survival --replay "$1" --profile 2>&1' _ "$project/build/windows-package/profiled.txt" | summary || true
  echo "round $round, Windows under Wine:"
  wine_in "$work/home" "bralt-survival-$version-windows-x86_64/bralt-survival.exe" --replay profiled.txt --profile 2>&1 | summary || true
done
