#!/usr/bin/env bash
# Builds in Release and runs every benchmark; each prints its table and "ratio NAME: X.XX" lines.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-release BUILD_TYPE=Release tools/build.sh
for bench in build-release/bench/*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
