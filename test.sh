#!/usr/bin/env bash
# Runs the whole test suite headless: sets up the toolchain (once), builds, tests.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/buildroot.sh"
bralt_setup
bralt_run scripts/run-tests.sh
