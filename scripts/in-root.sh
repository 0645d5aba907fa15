#!/usr/bin/env bash
# Run one command with SFML 3 available (inside the build root where the host lacks it):
#   scripts/in-root.sh cmake --build build
source "$(dirname "${BASH_SOURCE[0]}")/buildroot.sh"
bralt_setup
bralt_run "$@"
