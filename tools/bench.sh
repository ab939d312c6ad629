#!/usr/bin/env bash
# Builds in Release and runs every benchmark; each prints its table and "ratio NAME: X.XX" lines
# (and "goal NAME: X.XX" for a figure with a goal). Arguments go to every benchmark, for instance
# --benchmark_repetitions=5 to compare medians. Ends with a summary of every ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-release BUILD_TYPE=Release tools/build.sh
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for bench in build-release/bench/*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" "$@" | tee -a "$output"
done
echo
echo "== summary (ours over the reference; a goal is the most the ratio may be)"
awk '
    /^ratio [^ ]+: / { name = substr($2, 1, length($2) - 1); ratio[name] = $3; order[++n] = name }
    /^goal [^ ]+: /  { name = substr($2, 1, length($2) - 1); goal[name] = $3 }
    END {
        printf "%-44s %7s %7s  %s\n", "figure", "ratio", "goal", "met"
        for (i = 1; i <= n; ++i) {
            name = order[i]
            if (name in goal)
                printf "%-44s %7s %7s  %s\n", name, ratio[name], goal[name],
                       (ratio[name] + 0 <= goal[name] + 0) ? "yes" : "NO"
            else
                printf "%-44s %7s %7s  %s\n", name, ratio[name], "-", "-"
        }
    }' "$output"
