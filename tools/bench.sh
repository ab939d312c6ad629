#!/usr/bin/env bash
# Builds in Release and runs every benchmark; each prints its table and "ratio NAME: X.XX" lines
# (the median over the repetitions, with "range NAME: MIN MAX" beside it, and "goal NAME: X.XX"
# for a figure with a goal), then the window's CPU on a machine without a GPU
# (tools/window-cpu.sh). Arguments go to every benchmark; without --benchmark_repetitions each
# runs 5 repetitions. Ends with a summary of every figure, judged on its median.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh valgrind  # start_instructions counts with callgrind
BUILD_DIR=build-release BUILD_TYPE=Release tools/build.sh
args=("$@")
[[ " ${args[*]-} " == *" --benchmark_repetitions="* ]] || args+=(--benchmark_repetitions=5)
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for bench in build-release/bench/*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" "${args[@]}" | tee -a "$output"
done
echo "== window"
tools/window-cpu.sh build-release | tee -a "$output"
echo
echo "== summary (ours over the reference; a goal is the most the median may be)"
awk '
    /^ratio [^ ]+: / { name = substr($2, 1, length($2) - 1); ratio[name] = $3; order[++n] = name }
    /^range [^ ]+: / { name = substr($2, 1, length($2) - 1); low[name] = $3; high[name] = $4 }
    /^goal [^ ]+: /  { name = substr($2, 1, length($2) - 1); goal[name] = $3 }
    # A share of one core, with its goal of at most 20 % on a machine without a GPU.
    /^window-cpu [^ ]+: / {
        name = "window-cpu " substr($2, 1, length($2) - 1)
        ratio[name] = $3; goal[name] = 20; order[++n] = name
    }
    /^window-first-frame: / {
        name = "window-first-frame ms"; ratio[name] = $2; goal[name] = 100; order[++n] = name
    }
    END {
        printf "%-44s %7s %7s %7s %7s  %s\n", "figure", "min", "median", "max", "goal", "met"
        for (i = 1; i <= n; ++i) {
            name = order[i]
            lo = (name in low) ? low[name] : "-"; hi = (name in high) ? high[name] : "-"
            if (name in goal)
                printf "%-44s %7s %7s %7s %7s  %s\n", name, lo, ratio[name], hi, goal[name],
                       (ratio[name] + 0 <= goal[name] + 0) ? "yes" : "NO"
            else
                printf "%-44s %7s %7s %7s %7s  %s\n", name, lo, ratio[name], hi, "-", "-"
        }
    }' "$output"
