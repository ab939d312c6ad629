#!/usr/bin/env bash
# Fuzzes the save file reader with libFuzzer (clang-14) under AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time: tools/fuzz-save.sh [SECONDS] (default 60).
# Starts from the seed save; no single allocation may exceed 1 MB (64 times the largest input).
# Not part of the normal build or of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build_dir=${BUILD_DIR:-build-fuzz}
BUILD_DIR=$build_dir tools/fuzz-build.sh pawtrials_fuzz_save pawtrials_seed_save
corpus="$build_dir/fuzz-corpus"
mkdir -p "$corpus"
cp "$build_dir/assets/streaming/game.dat" "$corpus/seed.dat"
"$build_dir/pawtrials_fuzz_save" "$corpus" -max_total_time="$seconds" -max_len=16384 \
    -malloc_limit_mb=1 -rss_limit_mb=512 -print_final_stats=1
