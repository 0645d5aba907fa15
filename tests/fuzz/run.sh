#!/usr/bin/env bash
# Fuzz the recording reader and the command line's parsing with libFuzzer
# (clang, with ASan and UBSan), each for SECONDS (default 10), from the seeds
# kept here and the corpus grown in build/fuzz by earlier runs. An input that
# crashes or hangs a target is left as build/fuzz/TARGET-crash-* (or
# -timeout-*), and the run fails; keep it in tests/fuzz/*-found as a test.
#   tests/fuzz/run.sh [SECONDS [libFuzzer flags...]]
#   tests/fuzz/run.sh 900 -workers=4 -jobs=4     a long run on four cores
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
seconds=${1:-10}
shift || true
out=$PWD/build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -Wall -Wextra -Werror -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc)
clang++ "${flags[@]}" tests/fuzz/replay_reader_fuzz.cpp src/recording/replay_file.cpp -o "$out/replay_reader"
clang++ "${flags[@]}" tests/fuzz/command_line_fuzz.cpp src/app/command_line.cpp src/platform/shown_text.cpp -o "$out/command_line"
for target in replay_reader:replay-seeds command_line:command-line-seeds; do
  name=${target%%:*}
  corpus=$out/$name-corpus
  mkdir -p "$corpus"
  # Jobs write their logs into the working directory.
  (cd "$out" && "./$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$name-" "$@" "$corpus" "$PWD/../../tests/fuzz/${target#*:}")
done
