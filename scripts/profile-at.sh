#!/usr/bin/env bash
# Profiles the recorded winning run on a screen of the given size:
#   scripts/profile-at.sh BUILD_DIR SIZE [CORES]
# BUILD_DIR is a build folder whose tests have run (its run/replays/bot-win.txt
# is made by test_simulation), SIZE is WxH (a private Xvfb of that size; other
# than 1920x1080 the window is resized to the whole screen, the pixels of full
# screen), CORES a taskset list such as 0,1 (the game, its Xvfb and two raster
# threads pinned there). Prints the profile's summary lines.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=$1 size=$2 cores=${3:-}
pin=()
[ -z "$cores" ] || pin=(taskset -c "$cores" env LP_NUM_THREADS=2)
"${pin[@]}" scripts/in-root.sh bash -c '
  set -euo pipefail
  build=$1 size=$2
  source scripts/xvfb.sh && bralt_start_xvfb "$size"
  cd "$build/run"
  out=$(mktemp)
  ../bralt_survival --replay replays/bot-win.txt --profile >"$out" 2>&1 &
  game=$!
  if [ "$size" != 1920x1080 ]; then
    window=
    for _ in $(seq 400); do
      window=$(xdotool search --name "Bralt survival" 2>/dev/null | head -n1 || true)
      [ -n "$window" ] && break
      sleep 0.05
    done
    [ -n "$window" ] || { echo "the window never came" >&2; exit 1; }
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  fi
  wait "$game"
  grep -E "^(profile: (floor|whole|median)|replay:)" "$out"
' profile "$build" "$size"
