#!/usr/bin/env bash
# Builds everything and runs the whole test suite. -jN (or JOBS=N) limits the compile jobs and
# the test processes to N.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/jobs.sh
tools/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${jobs:-$(nproc)}" "${args[@]}"
