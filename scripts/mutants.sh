#!/usr/bin/env bash
# Mutation testing of the game's sources (docs/testing.md, "Mutation testing"):
#   scripts/mutants.sh [--per-file 25] [--seed 1] [--workers 4] [--jobs 2] src/weapons ...
# The helper runs on the host (or wherever python3 is); the builds and tests run
# in the build root, one worker shell each.
set -euo pipefail
exec python3 "$(dirname "${BASH_SOURCE[0]}")/mutants/mutants.py" "$@"
