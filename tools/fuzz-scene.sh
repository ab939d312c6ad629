#!/usr/bin/env bash
# Fuzzes the scene loader with libFuzzer (clang-14) under AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time: tools/fuzz-scene.sh [SECONDS] (default 60).
# Each input is one scene file (or a Tiled map, when it has a "layers" list) of the shipped game,
# loaded and then played for a few frames. Starts from the shipped scenes and maps and the
# malformed-scene corpus of the tests; findings land in build-fuzz/ as crash-* files.
# Not part of the normal build or of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build_dir=${BUILD_DIR:-build-fuzz}
BUILD_DIR=$build_dir tools/fuzz-build.sh pawtrials_fuzz_scene art_assets
corpus="$build_dir/fuzz-scene-corpus"
mkdir -p "$corpus"
cp assets/scenes/*.json assets/maps/*.tmj tests/engine/malformed/scenes/*.json \
    tests/engine/malformed/maps/*.tmj tools/fuzz/deep/*.txt "$corpus/"
"$build_dir/pawtrials_fuzz_scene" "$corpus" -max_total_time="$seconds" -max_len=131072 \
    -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$build_dir/" -print_final_stats=1
