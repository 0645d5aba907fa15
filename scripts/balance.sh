#!/usr/bin/env bash
# The balance report of the ten starting weapons, written into docs/:
#   scripts/balance.sh [--seeds S] [--first-seed N] [--jobs P]
# builds bralt_balance in build/ci (BRALT_BUILD=DIR for another), plays under a
# private Xvfb and writes docs/balance.csv, docs/balance-runs.csv,
# docs/balance.png and docs/balance.txt (the printed table, opened by the
# commit, the host and the command), which docs/balance.md shows.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BRALT_BUILD:-build/ci}
BRALT_MEASURED_AS="scripts/balance.sh $*" exec scripts/measure.sh docs/balance.txt bash -c \
  'cmake --build "$1" --target bralt_balance >/dev/null && source scripts/xvfb.sh && bralt_start_xvfb &&
   "$1"/tools/balance/bralt_balance --out docs/balance "${@:2}"' - "$build" "$@"
