#!/usr/bin/env bash
# One mutation worker, run where SFML 3 is available (scripts/mutants.py starts
# it through scripts/in-root.sh). It starts its own X server, then answers
# tab-separated commands on stdin, one result line each on stdout:
#   configure SRC BUILD     -> ok | fail
#   tests BUILD FILE        -> ok | fail      (the non-e2e tests, as CTest's JSON, into FILE)
#   build BUILD JOBS LOG TARGET...   -> ok | fail
#   run WORKDIR LIMIT LOG BINARY     -> ok SECONDS | fail SECONDS | timeout SECONDS
# Everything the build and the tests print goes to the LOG files.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/xvfb.sh
bralt_start_xvfb
echo ready

now() { date +%s.%N; }

while IFS=$'\t' read -r -a args; do
    [ ${#args[@]} -eq 0 ] && continue
    case ${args[0]} in
    configure)
        if cmake -S "${args[1]}" -B "${args[2]}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DBRALT_WERROR=OFF -DBRALT_BENCH=OFF \
            >"${args[2]}.configure.log" 2>&1; then echo ok; else echo fail; fi ;;
    tests)
        if ctest --test-dir "${args[1]}" --show-only=json-v1 -LE e2e >"${args[2]}" 2>/dev/null; then
            echo ok; else echo fail; fi ;;
    build)
        if cmake --build "${args[1]}" -j "${args[2]}" --target "${args[@]:4}" >"${args[3]}" 2>&1; then
            echo ok; else echo fail; fi ;;
    run)
        start=$(now)
        (cd "${args[1]}" && exec timeout -k 5 "${args[2]}" "${args[4]}" --gtest_fail_fast) >"${args[3]}" 2>&1
        rc=$?
        secs=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
        if [ $rc -eq 0 ]; then echo "ok $secs"
        elif [ $rc -eq 124 ] || [ $rc -eq 137 ]; then echo "timeout $secs"
        else echo "fail $secs"; fi ;;
    quit) exit 0 ;;
    *) echo "unknown" ;;
    esac
done
