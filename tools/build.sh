#!/usr/bin/env bash
# Configures and builds the project into build/ (or the folder given as BUILD_DIR), through ccache
# when it is installed; BUILD_TARGETS names some targets to build instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build_dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
    # Paths inside the checkout are hashed relative to it, so other checkouts share the cache.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
# shellcheck disable=SC2086  # BUILD_TARGETS is a list of names
cmake --build "$build_dir" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
