#!/usr/bin/env bash
# Builds fuzz targets with libFuzzer (clang-14) under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ (or BUILD_DIR): tools/fuzz-build.sh TARGET... Used by the fuzz-*.sh scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh clang-14 libclang-rt-14-dev  # the compiler and its fuzzing runtime
build_dir=${BUILD_DIR:-build-fuzz}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DPAWTRIALS_FUZZ=ON -DPAWTRIALS_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${FUZZ_BUILD_JOBS:-3}" --target "$@"
