#!/usr/bin/env bash
# Builds the game and starts it in a window; -jN (or JOBS=N) limits the compile jobs to N, and
# the other arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/jobs.sh
tools/build.sh
exec build/pawtrials "${args[@]}"
