#!/usr/bin/env bash
# One mutation worker, run where SFML 3 is available (scripts/mutants.py starts
# it through scripts/in-root.sh). It answers tab-separated commands on stdin,
# one result line each on stdout:
#   configure SRC BUILD     -> ok | fail
#   tests BUILD FILE        -> ok | fail      (the non-e2e tests, as CTest's JSON, into FILE)
#   build BUILD JOBS LOG TARGET...   -> ok | fail
#   run LIMIT LOG DIR ENV COMMAND [LOG DIR ENV COMMAND...]
#                           -> (ok | fail | timeout) SECONDS, for each binary (run side by side)
# DIR, ENV and COMMAND are the test's working folder, environment and command
# as CTest lists them (ENV: VAR=value items separated by the unit separator,
# 0x1f, "-" for none; COMMAND: the binary and its arguments, separated the
# same way). Everything the build and the tests print goes to the LOG files.
# The test binaries start their own X servers.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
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
        # Several binaries at once: each LOG DIR ENV COMMAND group runs in parallel.
        pids=() starts=()
        for ((k = 2; k + 3 < ${#args[@]}; k += 4)); do
            environment=()
            [ "${args[k + 2]}" = - ] || IFS=$'\x1f' read -r -a environment <<<"${args[k + 2]}"
            IFS=$'\x1f' read -r -a command <<<"${args[k + 3]}"
            starts+=("$(now)")
            (cd "${args[k + 1]}" &&
                exec env "${environment[@]}" timeout -k 5 "${args[1]}" "${command[@]}" --gtest_fail_fast) \
                >"${args[k]}" 2>&1 &
            pids+=($!)
        done
        answer=()
        for ((k = 0; k < ${#pids[@]}; k++)); do
            wait "${pids[k]}"
            rc=$?
            secs=$(awk -v a="${starts[k]}" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
            if [ $rc -eq 0 ]; then answer+=(ok "$secs")
            elif [ $rc -eq 124 ] || [ $rc -eq 137 ]; then answer+=(timeout "$secs")
            else answer+=(fail "$secs"); fi
        done
        echo "${answer[*]}" ;;
    quit) exit 0 ;;
    *) echo "unknown" ;;
    esac
done
